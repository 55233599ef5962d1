// Power loss, which a kill does not cover: the page cache goes down with the machine. The store runs over a
// VFS of this test that keeps each file's synced image apart from what was written since its last sync; a
// cut at a random write or sync keeps what the disk may hold, and the store reopens on that.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "core/PrefsKeys.h"
#include "platform/engine/Debug.h"
#include "platform/store/PrefsStore.h"

namespace lanehop {
namespace {

namespace fs = std::filesystem;
namespace Keys = PrefsKeys;

// ---- A VFS that can lose power --------------------------------------------------------------------------

// What the disk holds of one file.
struct Image {
    bool exists = false;
    std::string bytes;
};

// One change to a file since its last sync, in the order SQLite made them. Create and Delete change the
// folder rather than the file.
struct Change {
    enum class Kind { Create, Write, Truncate, Delete };
    Kind kind = Kind::Write;
    std::size_t offset = 0;  // of a write; the new size for a truncate
    std::string data;
    bool NamesTheFile() const { return kind == Kind::Create || kind == Kind::Delete; }
};

void Apply(const Change& change, Image& image) {
    if (change.kind == Change::Kind::Delete) {
        image = Image{};
        return;
    }
    if (change.kind == Change::Kind::Create) {
        if (!image.exists) image = Image{true, {}};
        return;
    }
    image.exists = true;
    if (change.kind == Change::Kind::Truncate) {
        image.bytes.resize(change.offset, '\0');
        return;
    }
    std::size_t end = change.offset + change.data.size();
    if (image.bytes.size() < end) image.bytes.resize(end, '\0');
    std::copy(change.data.begin(), change.data.end(), image.bytes.begin() + static_cast<long>(change.offset));
}

Image ApplyFirst(Image image, const std::vector<Change>& changes, std::size_t count) {
    for (std::size_t i = 0; i < count && i < changes.size(); ++i) Apply(changes[i], image);
    return image;
}

// What reaches the disk of the changes not yet synced when the power goes:
//   Kill          all of them: the process dies and the page cache lives on, as after SIGKILL
//   DropUnsynced  none: the disk holds only what was synced
//   KeepPrefix    the first k of them, in order: write-back ran in order and stopped
//   KeepSomePages any subset of the 4 KiB blocks they touched and the old or the new size: write-back in
//                 any order. A create or delete not yet synced happened or did not. Blocks are either old
//                 or new, never torn inside, as the unix VFS promises SQLite (powersafe overwrite).
// A sync makes the file's bytes and name durable; the names of the other files in its folder only when
// the folder is synced too (the unix VFS does that on the first sync of a new journal or WAL, and on a
// delete that asks for it).
enum class CutKind { Kill, DropUnsynced, KeepPrefix, KeepSomePages };
constexpr CutKind kCutKinds[] = {CutKind::Kill, CutKind::DropUnsynced, CutKind::KeepPrefix,
                                 CutKind::KeepSomePages};

const char* NameOf(CutKind kind) {
    switch (kind) {
        case CutKind::Kill:
            return "kill";
        case CutKind::DropUnsynced:
            return "drop unsynced";
        case CutKind::KeepPrefix:
            return "keep a prefix";
        case CutKind::KeepSomePages:
            return "keep some pages";
    }
    return "?";
}

constexpr std::size_t kBlock = 4096;

Image SomePages(const Image& synced, const std::vector<Change>& changes, std::mt19937& rng) {
    auto coin = [&rng] { return (rng() & 1u) != 0; };
    const Image latest = ApplyFirst(synced, changes, changes.size());
    Image base = synced;
    bool renamed =
        std::any_of(changes.begin(), changes.end(), [](const Change& c) { return c.NamesTheFile(); });
    if (renamed) {
        if (coin()) return synced;  // the folder still names the old file, or none
        base = Image{};             // a new file starts with no blocks
    }
    if (!latest.exists) return latest;
    std::size_t size = coin() ? base.bytes.size() : latest.bytes.size();
    Image result{true, std::string(size, '\0')};
    for (std::size_t at = 0; at < size; at += kBlock) {
        // A truncate writes no data: past the new end only the old blocks can be there.
        const bool fromLatest = at < latest.bytes.size() && coin();
        const std::string& from = fromLatest ? latest.bytes : base.bytes;
        if (at >= from.size()) continue;
        std::size_t n = std::min({kBlock, size - at, from.size() - at});
        std::copy_n(from.begin() + static_cast<long>(at), n, result.bytes.begin() + static_cast<long>(at));
    }
    return result;
}

Image Survivor(const Image& synced, const std::vector<Change>& changes, CutKind kind, std::mt19937& rng) {
    switch (kind) {
        case CutKind::Kill:
            return ApplyFirst(synced, changes, changes.size());
        case CutKind::DropUnsynced:
            return synced;
        case CutKind::KeepPrefix:
            return ApplyFirst(synced, changes,
                              std::uniform_int_distribution<std::size_t>(0, changes.size())(rng));
        case CutKind::KeepSomePages:
            return SomePages(synced, changes, rng);
    }
    return synced;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Image OnDisk(const std::string& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return {};
    return {true, ReadBytes(path)};
}

// Wraps the default VFS under a name of its own. Reads and writes go to the real files (they stand for the
// page cache); what a sync made durable is kept in memory per file. Syncs are not passed on: durability is
// this model's, and skipping the disk's keeps a thousand cuts fast.
class PowerCutVfs {
public:
    static constexpr const char* kName = "lanehop-power-cut";

    PowerCutVfs() : base_(sqlite3_vfs_find(nullptr)) {
        vfs_.iVersion = 1;
        vfs_.szOsFile = static_cast<int>(RealOffset()) + base_->szOsFile;
        vfs_.mxPathname = base_->mxPathname;
        vfs_.zName = kName;
        vfs_.pAppData = this;
        vfs_.xOpen = Open;
        vfs_.xDelete = Delete;
        vfs_.xAccess = [](sqlite3_vfs* v, const char* name, int flags, int* out) {
            return Base(v)->xAccess(Base(v), name, flags, out);
        };
        vfs_.xFullPathname = [](sqlite3_vfs* v, const char* name, int n, char* out) {
            return Base(v)->xFullPathname(Base(v), name, n, out);
        };
        vfs_.xDlOpen = [](sqlite3_vfs* v, const char* name) { return Base(v)->xDlOpen(Base(v), name); };
        vfs_.xDlError = [](sqlite3_vfs* v, int n, char* out) { Base(v)->xDlError(Base(v), n, out); };
        vfs_.xDlSym = [](sqlite3_vfs* v, void* lib, const char* sym) {
            return Base(v)->xDlSym(Base(v), lib, sym);
        };
        vfs_.xDlClose = [](sqlite3_vfs* v, void* lib) { Base(v)->xDlClose(Base(v), lib); };
        vfs_.xRandomness = [](sqlite3_vfs* v, int n, char* out) {
            return Base(v)->xRandomness(Base(v), n, out);
        };
        vfs_.xSleep = [](sqlite3_vfs* v, int us) { return Base(v)->xSleep(Base(v), us); };
        vfs_.xCurrentTime = [](sqlite3_vfs* v, double* now) { return Base(v)->xCurrentTime(Base(v), now); };
        vfs_.xGetLastError = [](sqlite3_vfs* v, int n, char* out) {
            return Base(v)->xGetLastError(Base(v), n, out);
        };
        sqlite3_vfs_register(&vfs_, 0);
    }
    ~PowerCutVfs() { sqlite3_vfs_unregister(&vfs_); }
    PowerCutVfs(const PowerCutVfs&) = delete;
    PowerCutVfs& operator=(const PowerCutVfs&) = delete;

    // The power goes just before the given number of further writes, truncates, deletes and syncs.
    void Arm(long events, CutKind kind, std::uint32_t seed) {
        eventsLeft_ = events;
        kind_ = kind;
        rng_.seed(seed);
    }
    bool HasCut() const { return cut_; }

    // After every connection is closed: leaves on disk what survived the cut, as found after a reboot.
    void Restore() {
        for (const auto& [path, image] : survivors_) {
            std::error_code ec;
            if (!image.exists) {
                fs::remove(path, ec);
                continue;
            }
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(image.bytes.data(), static_cast<std::streamsize>(image.bytes.size()));
        }
        files_.clear();
        survivors_.clear();
        cut_ = false;
        eventsLeft_ = -1;
    }

private:
    struct History {
        Image synced;
        std::vector<Change> unsynced;
    };
    struct File {
        sqlite3_file base;
        PowerCutVfs* owner;
        History* history;         // null for files nobody keeps (temporary ones) and after the cut
        const std::string* path;  // the key of history
        bool syncsFolder;         // as the unix VFS: a journal or WAL opened to create syncs its folder once
    };

    static constexpr std::size_t RealOffset() { return (sizeof(File) + 7) & ~std::size_t{7}; }
    static sqlite3_vfs* Base(sqlite3_vfs* vfs) { return static_cast<PowerCutVfs*>(vfs->pAppData)->base_; }
    static sqlite3_file* Real(sqlite3_file* file) {
        return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + RealOffset());
    }
    static File* Of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }

    // Counts one event; true when it still happens before the cut.
    bool Happens() {
        if (cut_) return false;
        if (eventsLeft_ > 0 && --eventsLeft_ == 0) {
            Cut();
            return false;
        }
        return true;
    }

    void Cut() {
        cut_ = true;
        for (const auto& [path, history] : files_)
            survivors_[path] = Survivor(history.synced, history.unsynced, kind_, rng_);
    }

    std::pair<const std::string, History>* Track(const std::string& path, const Image& before) {
        if (cut_) {
            survivors_.emplace(path, before);  // first seen by the dead process: as it was
            return nullptr;
        }
        auto [it, added] = files_.try_emplace(path);
        if (added) it->second.synced = before;
        return &*it;
    }

    bool Record(History* history, Change change) {
        if (!history || !Happens()) return false;
        history->unsynced.push_back(std::move(change));
        return true;
    }

    // The names in the folder become durable; the bytes of a file only its own sync makes durable.
    void SyncFolder(const std::string& of) {
        const fs::path folder = fs::path(of).parent_path();
        for (auto& [path, history] : files_) {
            if (fs::path(path).parent_path() != folder) continue;
            auto& changes = history.unsynced;
            auto last = std::find_if(changes.rbegin(), changes.rend(),
                                     [](const Change& c) { return c.NamesTheFile(); });
            if (last == changes.rend()) continue;
            // Bytes written before a delete went with the file; a new file starts empty.
            for (auto it = changes.begin(); it != last.base(); ++it)
                if (it->NamesTheFile()) Apply(*it, history.synced);
            changes.erase(changes.begin(), last.base());
        }
    }

    void Sync(File* file) {
        if (!file->history || !Happens()) return;
        History& history = *file->history;
        history.synced = ApplyFirst(history.synced, history.unsynced, history.unsynced.size());
        history.unsynced.clear();
        if (file->syncsFolder) SyncFolder(*file->path);
        file->syncsFolder = false;
    }

    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* self = static_cast<PowerCutVfs*>(vfs->pAppData);
        File* f = Of(file);
        *f = File{};
        f->owner = self;
        constexpr int kKept = SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL;
        const bool kept = name && (flags & kKept);
        Image before = kept ? OnDisk(name) : Image{};
        int rc = self->base_->xOpen(self->base_, name, Real(file), flags, outFlags);
        if (rc != SQLITE_OK) {
            file->pMethods = nullptr;
            return rc;
        }
        file->pMethods = &kMethods;
        if (!kept) return rc;
        if (auto* entry = self->Track(name, before)) {
            f->history = &entry->second;
            f->path = &entry->first;
        }
        f->syncsFolder =
            (flags & SQLITE_OPEN_CREATE) && (flags & (SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL));
        if (!before.exists) self->Record(f->history, Change{Change::Kind::Create, 0, {}});
        return rc;
    }

    static int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) {
        auto* self = static_cast<PowerCutVfs*>(vfs->pAppData);
        auto* entry = self->Track(name, OnDisk(name));
        if (entry && self->Record(&entry->second, Change{Change::Kind::Delete, 0, {}}) && syncDir)
            self->SyncFolder(name);
        return self->base_->xDelete(self->base_, name, syncDir);
    }

    static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        File* f = Of(file);
        f->owner->Record(f->history, Change{Change::Kind::Write, static_cast<std::size_t>(offset),
                                            std::string(static_cast<const char*>(data),
                                                        static_cast<std::size_t>(amount))});
        return Real(file)->pMethods->xWrite(Real(file), data, amount, offset);
    }

    static int Truncate(sqlite3_file* file, sqlite3_int64 size) {
        File* f = Of(file);
        f->owner->Record(f->history, Change{Change::Kind::Truncate, static_cast<std::size_t>(size), {}});
        return Real(file)->pMethods->xTruncate(Real(file), size);
    }

    static int SyncFile(sqlite3_file* file, int) {
        Of(file)->owner->Sync(Of(file));
        return SQLITE_OK;
    }

    static int FileControl(sqlite3_file* file, int op, void* arg) {
        // A size hint may grow the file behind the writes this model keeps; it is only a hint.
        if (op == SQLITE_FCNTL_SIZE_HINT) return SQLITE_OK;
        return Real(file)->pMethods->xFileControl(Real(file), op, arg);
    }

    static const sqlite3_io_methods kMethods;

    sqlite3_vfs* base_;
    sqlite3_vfs vfs_{};
    std::map<std::string, History> files_;
    std::map<std::string, Image> survivors_;
    bool cut_ = false;
    long eventsLeft_ = -1;
    CutKind kind_ = CutKind::Kill;
    std::mt19937 rng_;
};

const sqlite3_io_methods PowerCutVfs::kMethods = {
    3,
    [](sqlite3_file* f) { return Real(f)->pMethods ? Real(f)->pMethods->xClose(Real(f)) : SQLITE_OK; },
    [](sqlite3_file* f, void* out, int n, sqlite3_int64 at) {
        return Real(f)->pMethods->xRead(Real(f), out, n, at);
    },
    Write,
    Truncate,
    SyncFile,
    [](sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); },
    [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xLock(Real(f), lock); },
    [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xUnlock(Real(f), lock); },
    [](sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); },
    FileControl,
    [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); },
    [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); },
    [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
    },
    [](sqlite3_file* f, int at, int n, int flags) {
        return Real(f)->pMethods->xShmLock(Real(f), at, n, flags);
    },
    [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); },
    [](sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); },
    [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
        return Real(f)->pMethods->xFetch(Real(f), at, n, out);
    },
    [](sqlite3_file* f, sqlite3_int64 at, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), at, p); },
};

// ---- The file as a reboot finds it ----------------------------------------------------------------------

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value>;

std::string Describe(const Value& value) {
    if (const int* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&value)) return std::to_string(*f) + "f";
    return "\"" + std::get<std::string>(value) + "\"";
}

// The keys where two states differ, with both values.
std::string Difference(const Values& found, const Values& expected) {
    std::string text;
    std::map<std::string, std::pair<std::string, std::string>> keys;
    for (const auto& [key, value] : found) keys[key].first = Describe(value);
    for (const auto& [key, value] : expected) keys[key].second = Describe(value);
    for (const auto& [key, pair] : keys)
        if (pair.first != pair.second)
            text += " " + key + "=" + (pair.first.empty() ? "(none)" : pair.first) + " (expected " +
                    (pair.second.empty() ? "none" : pair.second) + ")";
    return text.empty() ? " (none)" : text;
}

struct RawFile {
    std::string integrity = "ok";  // also ok when there is no file at all
    Values values;
};

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const unsigned char* text = sqlite3_column_text(stmt, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Reads the file on the default VFS.
RawFile ReadRaw(const fs::path& db, int mode) {
    RawFile raw;
    if (!fs::exists(db)) return raw;
    sqlite3* conn = nullptr;
    raw.integrity = "cannot open";
    if (sqlite3_open_v2(db.c_str(), &conn, mode, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        raw.integrity = sqlite3_errmsg(conn);
        if (sqlite3_prepare_v2(conn, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW)
            raw.integrity = ColumnText(stmt, 0);
        sqlite3_finalize(stmt);
        stmt = nullptr;
        const char* sql = "SELECT key, kind, ival, fval, sval FROM prefs";
        if (sqlite3_prepare_v2(conn, sql, -1, &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                std::string key = ColumnText(stmt, 0);
                int kind = sqlite3_column_int(stmt, 1);
                if (kind == 0) raw.values[key] = sqlite3_column_int(stmt, 2);
                if (kind == 1) raw.values[key] = static_cast<float>(sqlite3_column_double(stmt, 3));
                if (kind == 2) raw.values[key] = ColumnText(stmt, 4);
            }
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(conn);
    return raw;
}

// Read-only first, so nothing is replayed or checkpointed before the store opens the file itself; a
// journal left by the creation of the file can only be rolled back by a writer, as the store does.
RawFile ReadRaw(const fs::path& db) {
    RawFile raw = ReadRaw(db, SQLITE_OPEN_READONLY);
    std::error_code ec;
    if (raw.integrity != "ok" && fs::exists(db.string() + "-journal", ec))
        raw = ReadRaw(db, SQLITE_OPEN_READWRITE);
    return raw;
}

std::vector<std::string> MovedAside(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
            names.push_back(entry.path().filename().string());
    return names;
}

// ---- The game's use of the store ------------------------------------------------------------------------

// A state the file may come back in: what memory held when a commit was made, or asked for.
struct Candidate {
    Values values;
    double time = 0.0;
    double firstChangeAfter = -1.0;  // game time of the first change not in it; -1 while none
    bool durable = false;            // a save, scene switch or exit that returned before the cut
    bool returned = false;           // the call that committed it returned before the cut
};

// Where the cut fell, by the store call it interrupted.
enum class During { Open, FrameCommit, Spend, Bank, SceneSwitch, Exit };
const char* NameOf(During during) {
    constexpr const char* kNames[] = {"open", "frame commit", "spend", "bank", "scene switch", "exit"};
    return kNames[static_cast<int>(during)];
}

struct Upgrade {
    std::string_view level;
    std::string_view cost;
    int firstCost;
};

constexpr Upgrade kUpgrades[] = {
    {Keys::MagnetPower, Keys::MagnetCost, Keys::MagnetCostDefault},
    {Keys::Multiplier, Keys::MultiplierCost, Keys::MultiplierCostDefault},
    {Keys::Fly, Keys::FlyCost, Keys::FlyCostDefault},
    {Keys::Jump, Keys::JumpCost, Keys::JumpCostDefault},
};

constexpr std::string_view kRunCounters[] = {Keys::MissionJumpCount, Keys::MissionCoinsCount,
                                             Keys::MissionRollSlideCount, Keys::MissionMagnetPowerCount};

constexpr double kFrame = 1.0 / 30.0;
constexpr double kCommitInterval = 0.5;

// Plays the store as the game does, frame after frame, until the power goes: run counters lowered and
// left to the frame commits, coins banked and spent with a save at once, scene switches, exits and starts.
// Every commit's state is kept, so the reboot can be matched against them.
class Player {
public:
    Player(PowerCutVfs& vfs, std::string folder, std::mt19937& rng)
        : vfs_(vfs), folder_(std::move(folder)), rng_(rng) {}

    // Starts a session on what the last one left.
    void Start(const Values& onDisk, double time) {
        model_ = onDisk;
        time_ = time;
        candidates_.assign(1, Candidate{model_, time_, -1.0, true, true});
        during_.reset();
        Open();
        for (const auto& [key, value] : model_)
            if (Loaded(key, value) != value)
                openNotice_ = "loaded " + key + " as " + Describe(Loaded(key, value));
    }

    // One frame: the game's updates, the end-of-frame commit, then what the frame asked for.
    void Frame() {
        time_ += kFrame;
        if (Chance(0.3)) Lower(kRunCounters[Pick(std::size(kRunCounters))]);
        if (Chance(1.0 / 45)) Bank();
        if (Chance(1.0 / 20)) Spend();
        if (Chance(1.0 / 200)) SetFloat(Keys::BestDistance, static_cast<float>(Pick(100000)) * 0.25f);
        Call(During::FrameCommit, false, [this] { PrefsStore::EndFrame(time_); });
        if (Chance(1.0 / 300)) Call(During::SceneSwitch, true, [] { PrefsStore::OnSceneSwitch(); });
        if (Chance(1.0 / 900)) {
            Call(During::Exit, true, [] { PrefsStore::Close(); });
            Open();
        }
    }

    const std::vector<Candidate>& candidates() const { return candidates_; }
    std::optional<During> during() const { return during_; }
    double time() const { return time_; }
    // What the store said when it did not open cleanly; empty when it always did.
    const std::string& openNotice() const { return openNotice_; }

private:
    bool Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < p; }
    std::size_t Pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }

    int Int(std::string_view key, int fallback) const {
        auto it = model_.find(std::string(key));
        return it != model_.end() && std::holds_alternative<int>(it->second) ? std::get<int>(it->second)
                                                                             : fallback;
    }

    static Value Loaded(const std::string& key, const Value& like) {
        if (std::holds_alternative<int>(like)) return PrefsStore::GetInt(key, -999);
        if (std::holds_alternative<float>(like)) return PrefsStore::GetFloat(key, -999.0f);
        return PrefsStore::GetString(key, "(none)");
    }

    void Changed() {
        if (candidates_.back().firstChangeAfter < 0.0) candidates_.back().firstChangeAfter = time_;
    }

    void SetInt(std::string_view key, int value) {
        if (vfs_.HasCut()) return;  // the process is gone
        Value& slot = model_[std::string(key)];
        if (slot == Value(value)) return;
        slot = value;
        PrefsStore::SetInt(key, value);
        Changed();
    }

    void SetFloat(std::string_view key, float value) {
        if (vfs_.HasCut()) return;
        Value& slot = model_[std::string(key)];
        if (slot == Value(value)) return;
        slot = value;
        PrefsStore::SetFloat(key, value);
        Changed();
    }

    void Lower(std::string_view counter) { SetInt(counter, Int(counter, 0) - 1); }

    // The end of a run pays its coins into the wallet, which saves at once.
    void Bank() {
        SetInt(Keys::TotalCoins, Int(Keys::TotalCoins, 0) + 1 + static_cast<int>(Pick(6000)));
        Call(During::Bank, true, [] { PrefsStore::Save(); });
    }

    // A purchase: balance, level and next price change together, then one save.
    void Spend() {
        const Upgrade& upgrade = kUpgrades[Pick(std::size(kUpgrades))];
        int coins = Int(Keys::TotalCoins, 0);
        int level = Int(upgrade.level, Keys::UpgradeLevelDefault);
        int cost = Int(upgrade.cost, upgrade.firstCost);
        if (level >= Keys::UpgradeLevelFull || coins < cost) return;
        SetInt(Keys::TotalCoins, coins - cost);
        SetInt(upgrade.level, level + 1);
        SetInt(upgrade.cost, cost + upgrade.firstCost);
        Call(During::Spend, true, [] { PrefsStore::Save(); });
    }

    void Open() {
        if (vfs_.HasCut()) return;
        long lines = Debug::LineCount();
        Call(During::Open, false, [this] { PrefsStore::Open(folder_, {PowerCutVfs::kName}); });
        if (!PrefsStore::IsOpen() || Debug::LineCount() != lines) openNotice_ = Debug::LastLine();
    }

    // Runs one store call; a commit it made, or a durable state it promised, becomes a candidate.
    void Call(During kind, bool promisesDurable, const std::function<void()>& call) {
        if (vfs_.HasCut()) return;  // the process is gone
        long before = PrefsStore::CommitCount();
        call();
        bool returned = !vfs_.HasCut();
        if (!returned) during_ = kind;
        bool committed = kind != During::Open && PrefsStore::CommitCount() != before;
        if (committed || promisesDurable)
            candidates_.push_back(Candidate{model_, time_, -1.0, promisesDurable && returned, returned});
    }

    PowerCutVfs& vfs_;
    std::string folder_;
    std::mt19937& rng_;
    Values model_;
    double time_ = 0.0;
    std::vector<Candidate> candidates_;
    std::optional<During> during_;
    std::string openNotice_;
};

// The oldest state a cut may leave: after a kill every commit that returned, after a power cut every
// durable one.
std::size_t Floor(const std::vector<Candidate>& candidates, CutKind kind) {
    std::size_t floor = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i)
        if (kind == CutKind::Kill ? candidates[i].returned : candidates[i].durable) floor = i;
    return floor;
}

// The latest candidate the file matches, if any.
std::optional<std::size_t> Match(const std::vector<Candidate>& candidates, const Values& found) {
    for (std::size_t i = candidates.size(); i-- > 0;)
        if (candidates[i].values == found) return i;
    return std::nullopt;
}

class PowerLossTest : public ::testing::Test {
protected:
    void SetUp() override {
        PrefsStore::ResetForTests();
        Debug::SetEchoToStderr(false);
        root_ = fs::temp_directory_path() / ("lanehop-power-" + std::to_string(std::random_device{}()));
        fs::create_directories(root_);
    }
    void TearDown() override {
        PrefsStore::ResetForTests();
        Debug::SetEchoToStderr(true);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    fs::path root_;
    PowerCutVfs vfs_;
};

// The model itself: a cut must lose what was not synced, or the loop below proves nothing.
TEST_F(PowerLossTest, TheVfsKeepsWhatASyncMadeDurableAndLosesTheRestOnACut) {
    struct Case {
        const char* name;
        std::function<void()> commit;
        CutKind cut;
        bool kept;
    };
    const Case cases[] = {
        {"frame commit, kill", [] { PrefsStore::EndFrame(1.0); }, CutKind::Kill, true},
        {"frame commit, power cut", [] { PrefsStore::EndFrame(1.0); }, CutKind::DropUnsynced, false},
        {"save, power cut", [] { PrefsStore::Save(); }, CutKind::DropUnsynced, true},
        {"scene switch, power cut", [] { PrefsStore::OnSceneSwitch(); }, CutKind::DropUnsynced, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = (root_ / std::to_string(n++)).string();
        PrefsStore::Open(folder, {PowerCutVfs::kName});
        PrefsStore::SetInt(Keys::TotalCoins, 1);
        PrefsStore::Save();
        PrefsStore::SetInt(Keys::TotalCoins, 2);
        c.commit();
        vfs_.Arm(1, c.cut, 1);
        PrefsStore::SetInt(Keys::TotalCoins, 3);
        PrefsStore::Save();  // the power goes before its first write
        ASSERT_TRUE(vfs_.HasCut());
        PrefsStore::ResetForTests();
        vfs_.Restore();
        RawFile raw = ReadRaw(fs::path(folder) / "prefs.db");
        EXPECT_EQ(raw.integrity, "ok");
        EXPECT_EQ(raw.values, (Values{{std::string(Keys::TotalCoins), c.kept ? 2 : 1}}));
    }
}

struct Tally {
    std::map<std::string, int> byKind;
    std::map<std::string, int> byCall;
    int lostLazyCommits = 0;
    double worstPowerLoss = 0.0;
    double worstKillLoss = 0.0;
};

// A thousand cuts across sessions of play; every tenth starts a new install, where half the cuts fall in
// creating the file. After each: the file opens clean, is exactly one committed state, and that state is no
// older than the last durable one (after a kill: the last committed one, at most half a second back).
TEST_F(PowerLossTest, AThousandCutsNeverDamageTheFileOrUndoASpendOrABank) {
    constexpr std::uint32_t kSeed = 20261224;
    constexpr int kCuts = 1000;
    constexpr int kCutsPerInstall = 10;
    constexpr long kMostEventsBeforeACut = 400;
    constexpr long kEventsOfAnOpen = 12;  // creating the file
    SCOPED_TRACE("seed " + std::to_string(kSeed));
    std::mt19937 rng(kSeed);
    Tally tally;
    std::string folder;
    Values onDisk;
    double time = 0.0;
    for (int cut = 0; cut < kCuts; ++cut) {
        SCOPED_TRACE("cut " + std::to_string(cut));
        if (cut % kCutsPerInstall == 0) {
            folder = (root_ / ("install" + std::to_string(cut / kCutsPerInstall))).string();
            onDisk.clear();
        }
        const CutKind kind = kCutKinds[rng() % std::size(kCutKinds)];
        const long most =
            cut % kCutsPerInstall == 0 && rng() % 2 == 0 ? kEventsOfAnOpen : kMostEventsBeforeACut;
        const long events = std::uniform_int_distribution<long>(1, most)(rng);
        vfs_.Arm(events, kind, static_cast<std::uint32_t>(rng()));
        Player player(vfs_, folder, rng);
        player.Start(onDisk, time);
        ASSERT_EQ(player.openNotice(), "") << "the store did not reopen cleanly on what the cut left";
        while (!vfs_.HasCut()) player.Frame();
        ASSERT_EQ(player.openNotice(), "") << "the store did not reopen cleanly after an exit";
        PrefsStore::ResetForTests();  // the process is gone
        vfs_.Restore();
        time = player.time();

        const std::string where = std::string(NameOf(kind)) + " during " + NameOf(*player.during());
        SCOPED_TRACE(where);
        ++tally.byKind[NameOf(kind)];
        ++tally.byCall[NameOf(*player.during())];
        RawFile raw = ReadRaw(fs::path(folder) / "prefs.db");
        ASSERT_EQ(raw.integrity, "ok");
        ASSERT_EQ(MovedAside(folder), std::vector<std::string>{});

        const std::vector<Candidate>& candidates = player.candidates();
        const std::size_t floor = Floor(candidates, kind);
        std::optional<std::size_t> match = Match(candidates, raw.values);
        ASSERT_TRUE(match) << "the file holds no state that was ever committed:"
                           << Difference(raw.values, candidates[floor].values);
        ASSERT_GE(*match, floor) << "a spend, bank or commit that returned was lost:"
                                 << Difference(raw.values, candidates[floor].values);
        const Candidate& kept = candidates[*match];
        double lost = kept.firstChangeAfter < 0.0 ? 0.0 : time - kept.firstChangeAfter;
        if (kind == CutKind::Kill) {
            EXPECT_LE(lost, kCommitInterval + 1e-9) << "a kill lost more than half a second of counters";
            tally.worstKillLoss = std::max(tally.worstKillLoss, lost);
        } else {
            tally.worstPowerLoss = std::max(tally.worstPowerLoss, lost);
            bool lostOne = std::any_of(candidates.begin() + static_cast<long>(*match) + 1, candidates.end(),
                                       [](const Candidate& c) { return c.returned; });
            if (lostOne) ++tally.lostLazyCommits;
        }
        onDisk = raw.values;
    }

    // The cuts must have hit where it matters, or the loop proved little. An install buys its sixteen
    // upgrades at most, and exits are rare.
    const std::map<std::string, int> kFewestCuts = {{"open", 20}, {"frame commit", 20}, {"spend", 10},
                                                    {"bank", 20}, {"scene switch", 20}, {"exit", 5}};
    for (const char* call : {"open", "frame commit", "spend", "bank", "scene switch", "exit"})
        EXPECT_GE(tally.byCall[call], kFewestCuts.at(call)) << "few cuts during " << call;
    EXPECT_GT(tally.lostLazyCommits, 50)
        << "power cuts never lost an unsynced commit: the VFS keeps too much";
    std::cout << "[ power loss ] " << kCuts << " cuts (seed " << kSeed << ");";
    for (const auto& [name, count] : tally.byKind) std::cout << " " << name << " " << count << ",";
    std::cout << " during:";
    for (const auto& [name, count] : tally.byCall) std::cout << " " << name << " " << count << ",";
    std::cout << " worst counter loss: kill " << tally.worstKillLoss << " s, power cut "
              << tally.worstPowerLoss
              << " s (frame commits are synced only by the next save, scene switch or exit)\n";
}

}  // namespace
}  // namespace lanehop
