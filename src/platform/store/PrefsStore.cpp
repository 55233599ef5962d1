#include "platform/store/PrefsStore.h"

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <strings.h>
#include <sys/file.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "platform/engine/Debug.h"

namespace lanehop {

namespace {

namespace fs = std::filesystem;

// Stored in the kind column; the numbers are part of the file format.
enum class Kind : int { Int = 0, Float = 1, Text = 2 };

struct Entry {
    Kind kind = Kind::Int;
    std::int32_t ival = 0;
    float fval = 0.0f;
    std::string sval;
    bool dirty = false;
};

struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

using EntryMap = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;
using Item = EntryMap::value_type;

enum class Sync { Normal, Full };
enum class OpenResult { Ok, Unreadable, Unwritable };
enum class LockResult { Held, HeldElsewhere, Failed };

// Frame commits are spaced so a kill loses at most half a second of run counters.
constexpr double kCommitInterval = 0.5;
// After a failed commit, frames retry rarely; Save and scene switches still retry at once.
constexpr double kRetryInterval = 10.0;
constexpr int kBusyTimeoutMs = 250;
constexpr const char* kLockName = "prefs.db.lock";

constexpr const char* kCreateSql =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ival INTEGER, "
    "fval REAL, sval TEXT) WITHOUT ROWID";

struct StoreColumn {
    const char* name;
    const char* type;
    bool notNull;
    bool primaryKey;
};

// The columns kCreateSql makes, in its order; a table laid out otherwise was not made by this store.
constexpr StoreColumn kColumns[] = {
    {"key", "TEXT", true, true},    {"kind", "INTEGER", true, false}, {"ival", "INTEGER", false, false},
    {"fval", "REAL", false, false}, {"sval", "TEXT", false, false},
};

constexpr const char* kSetupSql[] = {
    "PRAGMA journal_mode=WAL",
    "PRAGMA synchronous=NORMAL",
    // Checkpoints belong to scene switches; this is only a backstop for a very long stay in one scene.
    "PRAGMA wal_autocheckpoint=10000",
    "PRAGMA journal_size_limit=1048576",
};

struct Statements {
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* deleteAll = nullptr;
};

struct State {
    EntryMap entries;
    std::vector<Item*> dirty;
    bool deleteAllPending = false;
    sqlite3* db = nullptr;
    int lockFd = -1;
    Statements stmts;
    std::string path;
    std::string vfs;
    std::string lastError;
    long commits = 0;
    bool hasLastAttempt = false;
    double lastAttempt = 0.0;
    bool failing = false;
};

State g;

const char* VfsName() {
    return g.vfs.empty() ? nullptr : g.vfs.c_str();
}

bool IsUnreadableCode(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:
        case SQLITE_MISMATCH:
            return true;
        default:
            return false;
    }
}

OpenResult Classify(int rc) {
    return IsUnreadableCode(rc) ? OpenResult::Unreadable : OpenResult::Unwritable;
}

std::string ErrorText(sqlite3* db, int rc) {
    return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
}

// Steps a statement that returns no rows we need, and leaves it ready for the next use.
bool StepDone(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
    if (!ok) g.lastError = sqlite3_errmsg(sqlite3_db_handle(stmt));
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return ok;
}

int RunOnce(sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) rc = SQLITE_OK;
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void FinalizeAll(Statements& s) {
    for (sqlite3_stmt* stmt : {s.begin, s.commit, s.rollback, s.upsert, s.deleteAll}) sqlite3_finalize(stmt);
    s = Statements{};
}

int PrepareAll(sqlite3* db, Statements& s) {
    const std::pair<sqlite3_stmt**, const char*> list[] = {
        {&s.begin, "BEGIN IMMEDIATE"},
        {&s.commit, "COMMIT"},
        {&s.rollback, "ROLLBACK"},
        {&s.upsert, "INSERT OR REPLACE INTO prefs(key, kind, ival, fval, sval) VALUES(?1, ?2, ?3, ?4, ?5)"},
        {&s.deleteAll, "DELETE FROM prefs"},
    };
    for (const auto& [slot, sql] : list) {
        int rc = sqlite3_prepare_v2(db, sql, -1, slot, nullptr);
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

// The check's report spans lines; the log gets one line of it.
std::string OneLine(std::string text) {
    constexpr std::size_t kMaxLength = 160;
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    if (text.size() > kMaxLength) text.resize(kMaxLength);
    return text;
}

// A page that fails the check would otherwise surface later as a commit error in the middle of a run.
int QuickCheck(sqlite3* db, std::string& error) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        std::string answer = text ? text : "";
        rc = answer == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
        if (rc != SQLITE_OK) error = "integrity check: " + OneLine(answer);
    } else if (rc != SQLITE_OK) {
        error = ErrorText(db, rc);
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void ReadRow(sqlite3_stmt* stmt, EntryMap& into) {
    const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    std::string key(keyText ? keyText : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
    int kind = sqlite3_column_int(stmt, 1);
    if (kind < 0 || kind > static_cast<int>(Kind::Text)) return;  // a row this build does not know
    Entry entry;
    entry.kind = static_cast<Kind>(kind);
    entry.ival = sqlite3_column_int(stmt, 2);
    entry.fval = static_cast<float>(sqlite3_column_double(stmt, 3));
    if (entry.kind == Kind::Text) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 4));
        entry.sval.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(stmt, 4)));
    }
    into.insert_or_assign(std::move(key), std::move(entry));
}

int LoadRows(sqlite3* db, EntryMap& into) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, kind, ival, fval, sval FROM prefs", -1, &stmt, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        ReadRow(stmt, into);
        rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int ForEachRow(sqlite3* db, const std::string& sql, const std::function<void(sqlite3_stmt*)>& onRow) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        onRow(stmt);
        rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? text : "";
}

bool SameName(const std::string& a, const char* b) {
    return strcasecmp(a.c_str(), b) == 0;
}

// A view under the name, or a trigger on the table, would change what a commit does.
int CheckObjects(sqlite3* db, bool& hasTable, std::string& difference) {
    return ForEachRow(db, "SELECT type, name FROM sqlite_master WHERE tbl_name = 'prefs' COLLATE NOCASE",
                      [&](sqlite3_stmt* row) {
                          std::string type = ColumnText(row, 0);
                          if (type == "table")
                              hasTable = true;
                          else if (type != "index" && difference.empty())
                              difference = type + " " + ColumnText(row, 1);
                      });
}

bool ColumnMatches(sqlite3_stmt* row, const StoreColumn& column) {
    // table_xinfo: cid, name, type, notnull, dflt_value, pk, hidden
    return SameName(ColumnText(row, 1), column.name) && SameName(ColumnText(row, 2), column.type) &&
           (sqlite3_column_int(row, 3) != 0) == column.notNull &&
           sqlite3_column_type(row, 4) == SQLITE_NULL &&
           (sqlite3_column_int(row, 5) != 0) == column.primaryKey && sqlite3_column_int(row, 6) == 0;
}

int CheckColumns(sqlite3* db, std::string& difference) {
    std::size_t count = 0;
    int rc = ForEachRow(db, "PRAGMA table_xinfo(prefs)", [&](sqlite3_stmt* row) {
        bool known = count < std::size(kColumns);
        if (difference.empty() && (!known || !ColumnMatches(row, kColumns[count])))
            difference = "column " + ColumnText(row, 1) + " " + ColumnText(row, 2);
        ++count;
    });
    if (rc == SQLITE_OK && difference.empty() && count != std::size(kColumns))
        difference = std::to_string(count) + " columns instead of " + std::to_string(std::size(kColumns));
    return rc;
}

// The one index must be the primary key on key alone, comparing bytes, in a table without row ids:
// INSERT OR REPLACE then replaces exactly the row of its key and nothing else.
int CheckKeyIndex(sqlite3* db, const std::string& index, std::string& difference) {
    std::string sql = "PRAGMA index_xinfo(\"";
    for (char c : index) sql += c == '"' ? std::string("\"\"") : std::string(1, c);
    sql += "\")";
    return ForEachRow(db, sql, [&](sqlite3_stmt* row) {
        // index_xinfo: seqno, cid, name, desc, coll, key
        int seqno = sqlite3_column_int(row, 0);
        int cid = sqlite3_column_int(row, 1);
        bool key = sqlite3_column_int(row, 5) != 0;
        std::string collation = ColumnText(row, 4);
        if (!difference.empty()) return;
        if (cid < 0)
            difference = "row ids";
        else if (seqno == 0 && (cid != 0 || !key))
            difference = "primary key not on key";
        else if (seqno == 0 && !SameName(collation, "BINARY"))
            difference = "key compared by " + collation;
        else if (seqno > 0 && key)
            difference = "primary key over more than key";
    });
}

int CheckIndexes(sqlite3* db, std::string& difference) {
    std::string primaryKey;
    int rc = ForEachRow(db, "PRAGMA index_list(prefs)", [&](sqlite3_stmt* row) {
        // index_list: seq, name, unique, origin, partial
        if (ColumnText(row, 3) == "pk" && primaryKey.empty())
            primaryKey = ColumnText(row, 1);
        else if (difference.empty())
            difference = "index " + ColumnText(row, 1);
    });
    if (rc == SQLITE_OK && difference.empty() && primaryKey.empty()) difference = "no primary key";
    if (rc == SQLITE_OK && difference.empty()) rc = CheckKeyIndex(db, primaryKey, difference);
    return rc;
}

// A file without the prefs table is fine (it is made on open); one with a prefs table laid out
// otherwise gives SQLITE_MISMATCH and the difference in error, and is then moved aside like garbage.
int CheckSchema(sqlite3* db, bool& hasTable, std::string& error) {
    hasTable = false;
    std::string difference;
    int rc = CheckObjects(db, hasTable, difference);
    if (rc == SQLITE_OK && hasTable && difference.empty()) rc = CheckColumns(db, difference);
    if (rc == SQLITE_OK && hasTable && difference.empty()) rc = CheckIndexes(db, difference);
    if (rc != SQLITE_OK) {
        error = ErrorText(db, rc);
        return rc;
    }
    if (difference.empty()) return SQLITE_OK;
    error = "prefs table differs: " + OneLine(difference);
    return SQLITE_MISMATCH;
}

bool IsReadOnlyRefusal(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_BUSY;
}

// Checks and loads an existing file on a read-only connection, which never replays, checkpoints or deletes
// the WAL: a bad file is then moved aside exactly as it was found.
int LoadExisting(bool& loaded, std::string& error) {
    std::error_code ec;
    if (!fs::exists(g.path, ec) || fs::file_size(g.path, ec) == 0 || ec) return SQLITE_OK;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(g.path.c_str(), &db, SQLITE_OPEN_READONLY, VfsName());
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        rc = QuickCheck(db, error);
    }
    bool hasTable = false;
    if (rc == SQLITE_OK) rc = CheckSchema(db, hasTable, error);
    if (rc == SQLITE_OK && hasTable) rc = LoadRows(db, g.entries);
    if (rc != SQLITE_OK && error.empty()) error = ErrorText(db, rc);
    loaded = rc == SQLITE_OK;
    sqlite3_close_v2(db);
    return rc;
}

// The schema is checked before WAL is switched on, so a foreign file is moved aside unchanged. WAL comes
// next, so even the table of a new file is written through it and a kill leaves no hot journal.
int SetUp(sqlite3* db, bool loadRows, std::string& error) {
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    bool hasTable = false;
    int rc = CheckSchema(db, hasTable, error);
    for (const char* sql : kSetupSql)
        if (rc == SQLITE_OK) rc = RunOnce(db, sql);
    if (rc == SQLITE_OK) rc = RunOnce(db, kCreateSql);
    if (rc == SQLITE_OK && loadRows) rc = LoadRows(db, g.entries);
    if (rc == SQLITE_OK) rc = PrepareAll(db, g.stmts);
    return rc;
}

int OpenForWriting(bool loadRows, std::string& error) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(g.path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, VfsName());
    if (rc == SQLITE_OK) rc = SetUp(db, loadRows, error);
    if (rc == SQLITE_OK) {
        g.db = db;
        return rc;
    }
    if (error.empty()) error = ErrorText(db, rc);
    FinalizeAll(g.stmts);
    sqlite3_close_v2(db);
    return rc;
}

// The first failing step decides whether the file is bad or only not writable.
OpenResult TryOpen(std::string& error) {
    g.entries.clear();
    bool loaded = false;
    int rc = LoadExisting(loaded, error);
    // A read-only look can be refused where writing works (a hot journal to roll back): writing decides.
    if (rc != SQLITE_OK && !IsReadOnlyRefusal(rc)) {
        g.entries.clear();
        return Classify(rc);
    }
    if (!loaded) g.entries.clear();
    error.clear();
    rc = OpenForWriting(!loaded, error);
    if (rc == SQLITE_OK) return OpenResult::Ok;
    OpenResult result = Classify(rc);
    if (result == OpenResult::Unreadable) g.entries.clear();
    return result;
}

std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            const char* hex = "0123456789ABCDEF";
            uri += '%';
            uri += hex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            uri += hex[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

// Best effort for a folder we may not write: progress already saved there is still worth showing. Without
// write access SQLite cannot make the WAL index, so the file is read as it stands.
void LoadImmutable() {
    std::error_code ec;
    if (!g.entries.empty() || !fs::is_regular_file(g.path, ec)) return;
    sqlite3* db = nullptr;
    std::string uri = ImmutableUri(g.path);
    int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, VfsName());
    bool hasTable = false;
    std::string ignored;
    if (rc == SQLITE_OK) rc = CheckSchema(db, hasTable, ignored);
    if (rc == SQLITE_OK && hasTable) rc = LoadRows(db, g.entries);
    if (rc != SQLITE_OK) g.entries.clear();
    sqlite3_close_v2(db);
}

std::string FreeAsideName() {
    std::string base = g.path + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    std::string name = base;
    std::error_code ec;
    for (int n = 2; fs::exists(name, ec) || fs::exists(name + "-wal", ec); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

// Keeps the bad file (and its journal files, which must not be replayed into a new store) for a later look.
bool MoveAside(std::string& aside, std::string& error) {
    aside = FreeAsideName();
    std::error_code ec;
    fs::rename(g.path, aside, ec);
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code missing;
        if (!ec && fs::exists(g.path + suffix, missing)) fs::rename(g.path + suffix, aside + suffix, ec);
    }
    if (ec) error = ec.message();
    return !ec;
}

std::string MemoryOnlyNotice(const std::string& what) {
    return "PrefsStore: " + what + "; progress is kept in memory only";
}

std::string OpenUnreadable(const std::string& why) {
    std::string aside;
    std::string error;
    std::string head = g.path + " is not a readable store (" + why + ")";
    if (!MoveAside(aside, error))
        return MemoryOnlyNotice(head + " and cannot be moved aside (" + error + ")");
    if (TryOpen(error) != OpenResult::Ok)
        return MemoryOnlyNotice(head + ", moved to " + aside + ", but a new store cannot be made (" + error +
                                ")");
    return "PrefsStore: " + head + "; moved it to " + aside + " and started with defaults";
}

// A commit writes the whole of memory's changes, so two games on one folder would undo each other's
// progress. The lock lives in a file of its own (SQLite's locks on prefs.db last one transaction); the
// kernel drops it when the process dies, so a killed game leaves no stale lock behind.
LockResult LockFolder(const fs::path& dir, std::string& error) {
    std::string path = (dir / kLockName).string();
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    int openError = errno;
    // A folder that has become read-only may still hold the lock file of an earlier run.
    if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot lock " + path + " (" + std::strerror(openError) + ")";
        return LockResult::Failed;
    }
    int rc = 0;
    while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc == 0) {
        g.lockFd = fd;
        return LockResult::Held;
    }
    int lockError = errno;
    ::close(fd);
    if (lockError == EWOULDBLOCK) return LockResult::HeldElsewhere;
    error = "cannot lock " + path + " (" + std::strerror(lockError) + ")";
    return LockResult::Failed;
}

void ReleaseLock() {
    if (g.lockFd >= 0) ::close(g.lockFd);
    g.lockFd = -1;
}

// Without this a file size limit (ulimit -f) kills the game on a commit; ignored, the write fails with
// EFBIG and the store keeps running on memory as on a full disk. A handler someone installed stays.
void IgnoreFileSizeSignal() {
    struct sigaction current {};
    if (sigaction(SIGXFSZ, nullptr, &current) != 0) return;
    bool isDefault = (current.sa_flags & SA_SIGINFO) == 0 && current.sa_handler == SIG_DFL;
    if (isDefault) signal(SIGXFSZ, SIG_IGN);
}

// Returns the one line to log, or nothing when all went well.
std::string OpenLocked() {
    std::string error;
    OpenResult result = TryOpen(error);
    if (result == OpenResult::Ok) return {};
    if (result == OpenResult::Unreadable) return OpenUnreadable(error);
    LoadImmutable();
    return MemoryOnlyNotice("cannot write " + g.path + " (" + error + ")");
}

// Sets notice to the one line to log; it stays empty when all went well or another game holds the folder.
PrefsStore::OpenOutcome OpenFile(const std::string& folder, std::string& notice) {
    fs::path dir = folder.empty() ? fs::path(".") : fs::path(folder);
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        notice =
            MemoryOnlyNotice("cannot create the data folder " + dir.string() + " (" + ec.message() + ")");
        return PrefsStore::OpenOutcome::Ready;
    }
    g.path = (dir / "prefs.db").string();
    std::string error;
    LockResult lock = LockFolder(dir, error);
    if (lock == LockResult::HeldElsewhere) return PrefsStore::OpenOutcome::HeldByAnotherProcess;
    if (lock == LockResult::Failed) {
        LoadImmutable();
        notice = MemoryOnlyNotice(error);
    } else {
        notice = OpenLocked();
    }
    return PrefsStore::OpenOutcome::Ready;
}

void CloseDb() {
    FinalizeAll(g.stmts);
    if (g.db) sqlite3_close_v2(g.db);
    g.db = nullptr;
}

bool HasPending() {
    return g.db && (!g.dirty.empty() || g.deleteAllPending);
}

void MarkDirty(Item& item) {
    if (!g.db || item.second.dirty) return;
    item.second.dirty = true;
    g.dirty.push_back(&item);
}

Item& FindOrAdd(EntryMap::iterator it, std::string_view key) {
    if (it == g.entries.end()) it = g.entries.emplace(std::string(key), Entry{}).first;
    return *it;
}

const Entry* Find(std::string_view key, Kind kind) {
    auto it = g.entries.find(key);
    return it != g.entries.end() && it->second.kind == kind ? &it->second : nullptr;
}

bool WriteEntry(const Item& item) {
    sqlite3_stmt* stmt = g.stmts.upsert;
    const Entry& e = item.second;
    sqlite3_bind_text(stmt, 1, item.first.data(), static_cast<int>(item.first.size()), SQLITE_STATIC);
    sqlite3_bind_int(stmt, 2, static_cast<int>(e.kind));
    if (e.kind == Kind::Int) sqlite3_bind_int(stmt, 3, e.ival);
    if (e.kind == Kind::Float) sqlite3_bind_double(stmt, 4, static_cast<double>(e.fval));
    if (e.kind == Kind::Text)
        sqlite3_bind_text(stmt, 5, e.sval.data(), static_cast<int>(e.sval.size()), SQLITE_STATIC);
    return StepDone(stmt);
}

bool WriteChanges() {
    if (g.deleteAllPending && !StepDone(g.stmts.deleteAll)) return false;
    for (const Item* item : g.dirty)
        if (!WriteEntry(*item)) return false;
    return true;
}

// This PRAGMA acts when it is prepared, not when it is stepped: a kept statement sent the first save
// after Open out at NORMAL, unsynced. So it is prepared afresh each time.
bool SetSynchronous(const char* sql) {
    int rc = RunOnce(g.db, sql);
    if (rc != SQLITE_OK) g.lastError = ErrorText(g.db, rc);
    return rc == SQLITE_OK;
}

bool RunTransaction(Sync sync) {
    if (sync == Sync::Full && !SetSynchronous("PRAGMA synchronous=FULL")) return false;
    bool ok = StepDone(g.stmts.begin) && WriteChanges() && StepDone(g.stmts.commit);
    if (!ok && !sqlite3_get_autocommit(g.db)) {
        std::string cause = g.lastError;
        StepDone(g.stmts.rollback);
        g.lastError = cause;
    }
    if (sync == Sync::Full) SetSynchronous("PRAGMA synchronous=NORMAL");
    return ok;
}

void ClearDirty() {
    for (Item* item : g.dirty) item->second.dirty = false;
    g.dirty.clear();
    g.deleteAllPending = false;
}

// A failed commit keeps everything dirty in memory, so a passing disk problem loses nothing.
void Commit(Sync sync) {
    if (!HasPending()) return;
    if (RunTransaction(sync)) {
        ClearDirty();
        ++g.commits;
        if (g.failing) Debug::Log("PrefsStore: " + g.path + " can be written again");
        g.failing = false;
    } else if (!g.failing) {
        g.failing = true;
        Debug::Log(MemoryOnlyNotice("cannot write " + g.path + " (" + g.lastError + ")"));
    }
}

void ResetState() {
    CloseDb();
    ReleaseLock();
    g = State{};
}

}  // namespace

PrefsStore::OpenOutcome PrefsStore::Open(const std::string& folder, const OpenOptions& options) {
    IgnoreFileSizeSignal();
    Close();
    ResetState();
    g.vfs = options.vfs;
    std::string notice;
    OpenOutcome outcome = OpenFile(folder, notice);
    if (!notice.empty()) Debug::Log(notice);
    return outcome;
}

void PrefsStore::Close() {
    Commit(Sync::Full);
    CloseDb();
    ClearDirty();
    ReleaseLock();
}

bool PrefsStore::IsOpen() {
    return g.db != nullptr;
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) {
    const Entry* e = Find(key, Kind::Int);
    return e ? e->ival : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) {
    const Entry* e = Find(key, Kind::Float);
    return e ? e->fval : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) {
    const Entry* e = Find(key, Kind::Text);
    return e ? e->sval : std::string(defaultValue);
}

void PrefsStore::SetInt(std::string_view key, int value) {
    auto it = g.entries.find(key);
    if (it != g.entries.end() && it->second.kind == Kind::Int && it->second.ival == value) return;
    Item& item = FindOrAdd(it, key);
    item.second.kind = Kind::Int;
    item.second.ival = value;
    item.second.sval.clear();
    MarkDirty(item);
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    auto it = g.entries.find(key);
    bool same = it != g.entries.end() && it->second.kind == Kind::Float &&
                std::bit_cast<std::uint32_t>(it->second.fval) == std::bit_cast<std::uint32_t>(value);
    if (same) return;
    Item& item = FindOrAdd(it, key);
    item.second.kind = Kind::Float;
    item.second.fval = value;
    item.second.sval.clear();
    MarkDirty(item);
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    auto it = g.entries.find(key);
    if (it != g.entries.end() && it->second.kind == Kind::Text && it->second.sval == value) return;
    Item& item = FindOrAdd(it, key);
    item.second.kind = Kind::Text;
    item.second.sval.assign(value);
    MarkDirty(item);
}

bool PrefsStore::HasKey(std::string_view key) {
    return g.entries.find(key) != g.entries.end();
}

void PrefsStore::DeleteAll() {
    g.entries.clear();
    g.dirty.clear();
    g.deleteAllPending = g.db != nullptr;
}

void PrefsStore::EndFrame(double realTimeSeconds) {
    if (!HasPending()) return;
    double interval = g.failing ? kRetryInterval : kCommitInterval;
    double since = realTimeSeconds - g.lastAttempt;
    // A clock that went backwards does not hold commits back.
    if (g.hasLastAttempt && since >= 0.0 && since < interval) return;
    g.hasLastAttempt = true;
    g.lastAttempt = realTimeSeconds;
    Commit(Sync::Normal);
}

void PrefsStore::Save() {
    Commit(Sync::Full);
}

void PrefsStore::OnSceneSwitch() {
    Commit(Sync::Full);
    if (g.db) sqlite3_wal_checkpoint_v2(g.db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

long PrefsStore::CommitCount() {
    return g.commits;
}

void PrefsStore::ResetForTests() {
    ResetState();
}

}  // namespace lanehop
