// CacheFolder: small files the game keeps beside its saved progress (a downloaded list, its icons).
// Its one rule: a file is named by a plain name only (ASCII letters, digits, '-', '_' and '.', not
// "." or "..", at most kMaxNameBytes bytes), so no name, whoever chose it, reaches a file outside the
// folder; any other name is refused and logged. Files are replaced whole (written aside, then renamed),
// so a crash mid-write leaves the old file or the new one, never half of one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lanehop {

class CacheFolder {
public:
    static constexpr std::size_t kMaxNameBytes = 200;

    // The folder: the game's data folder unless a test set another.
    static std::string Path();
    static void SetPath(std::string folder);  // empty: the data folder again

    static bool IsPlainName(std::string_view name);

    static bool Exists(std::string_view name);
    // The file's bytes, if it is there, is a plain file and holds at most maxBytes.
    static std::optional<std::string> Read(std::string_view name, std::size_t maxBytes);
    static bool Write(std::string_view name, std::string_view bytes);
    // True when the file is gone afterwards (also when it never was).
    static bool Remove(std::string_view name);
    // The full path of a plain name; empty for any other.
    static std::string FilePath(std::string_view name);
};

}  // namespace lanehop
