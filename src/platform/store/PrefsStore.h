// platform/store: the saved progress, every key held in memory and committed to prefs.db (SQLite) in the data
// folder.
#pragma once

#include <string>
#include <string_view>

namespace lanehop {

// One process-wide key-value store of ints, floats and texts. Reads and writes touch memory only; commits
// happen at the end of a frame (at most twice a second), on Save, at scene switches and on Close.
// Never throws and never reports errors to the game: trouble with the file is said once in the log.
class PrefsStore {
public:
    enum class OpenOutcome {
        Ready,                // on the file, or on memory when the folder cannot be written
        HeldByAnotherProcess  // another running game holds this folder's store; nothing was touched
    };
    struct OpenOptions {
        // SQLite VFS to open the file through, by its registered name; empty: the system's default.
        // Only tests set it, to put the file on a VFS that can lose unsynced writes.
        std::string vfs;
    };
    // Opens (or creates) prefs.db in folder and loads every row, holding the folder for this process
    // until Close. A file that is not a readable store (or whose table is laid out otherwise) is moved
    // aside and the store starts empty; a folder that cannot be written leaves the store on memory.
    // When another live process holds the folder nothing is touched and the store stays closed and empty.
    static OpenOutcome Open(const std::string& folder, const OpenOptions& options = {});
    // Durable commit of anything pending, then close and let go of the folder. Values stay readable in
    // memory.
    static void Close();
    // True while a backing file is in use.
    static bool IsOpen();

    // A read never creates a key; a key read with another kind than it holds yields the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    // A write replaces value and kind at once.
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteAll();

    // End of every frame, unscaled real time in seconds: commits what changed, at most twice a second.
    static void EndFrame(double realTimeSeconds);
    // Commits what changed at once and durably (after coins are spent or banked).
    static void Save();
    // Durable commit and WAL checkpoint; the one place where the checkpoint's cost is acceptable.
    static void OnSceneSwitch();

    // Completed commits since Open.
    static long CommitCount();
    // Closes without saving and forgets every value; the folder is let go as by a killed process.
    static void ResetForTests();
};

}  // namespace lanehop
