// Kills the headless game at random moments of its autoplay, hundreds of times, and after every kill checks
// what it left in its data folder against a list of invariants; then starts it again on the same folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "core/PrefsKeys.h"

extern char** environ;

namespace lanehop {
namespace {

namespace fs = std::filesystem;
namespace Keys = PrefsKeys;
using Clock = std::chrono::steady_clock;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// ---- The game as a process ------------------------------------------------------------------------------

// One run of the real executable on a data folder; stdout is dropped, stderr kept in a file for the
// failure message. Spawned, not forked, because several run at once from threads of this test.
class Game {
public:
    Game(const fs::path& dataDir, const fs::path& errFile, std::vector<std::string> args) {
        args.insert(args.begin(), {LANEHOP_BINARY, "--headless", "--data-dir", dataDir.string()});
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        // The default data folder must never be the user's, should a flag go missing.
        std::vector<std::string> env{"XDG_DATA_HOME=" + (dataDir.parent_path() / "xdg").string()};
        for (char** e = environ; *e; ++e)
            if (std::strncmp(*e, "XDG_DATA_HOME=", 14) != 0) env.emplace_back(*e);
        std::vector<char*> envp;
        for (std::string& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&files, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        if (posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game() { Kill(); }

    bool Started() const { return pid_ > 0; }

    // The wait status once the game has ended; a game still running after the time-out is killed.
    int Wait(std::chrono::seconds timeout) {
        const auto deadline = Clock::now() + timeout;
        while (!Done()) {
            if (Clock::now() > deadline) return Kill();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return status_;
    }

    int Kill() {
        if (pid_ > 0 && !Done()) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status_, 0);
            reaped_ = true;
        }
        return status_;
    }

private:
    bool Done() {
        if (pid_ <= 0 || reaped_) return true;
        reaped_ = ::waitpid(pid_, &status_, WNOHANG) == pid_;
        return reaped_;
    }

    pid_t pid_ = -1;
    int status_ = 0;
    bool reaped_ = false;
};

bool Killed(int status) {
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

bool ExitedOk(int status) {
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string DescribeStatus(int status) {
    if (WIFSIGNALED(status)) return std::string("killed by ") + strsignal(WTERMSIG(status));
    if (WIFEXITED(status)) return "exited with " + std::to_string(WEXITSTATUS(status));
    return "status " + std::to_string(status);
}

// ---- What a kill left -----------------------------------------------------------------------------------

struct Row {
    std::string key;
    int kind = -1;
    std::string valueType;  // SQLite's type of the column the kind names
    long long ival = 0;
};

// The data folder read back: the file on a read-only connection of its own, so nothing is checkpointed
// before the next start finds it as the kill left it, the log and the names of the files.
struct Folder {
    bool hasFile = false;
    std::string openError;
    std::string integrity;
    std::vector<std::string> schema;  // "type name sql" per object
    std::vector<Row> rows;
    std::vector<std::string> files;
    std::string log;  // the rotated parts first
};

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const unsigned char* text = sqlite3_column_text(stmt, column);
    return text ? reinterpret_cast<const char*>(text) : "";
}

void ForEachRow(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& onRow,
                std::string& error) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        onRow(stmt);
        rc = SQLITE_OK;
    }
    if (rc != SQLITE_DONE && error.empty()) error = std::string(sql) + ": " + sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
}

void ReadDatabase(const fs::path& db, int mode, Folder& folder) {
    folder = Folder{};
    folder.hasFile = true;
    sqlite3* conn = nullptr;
    if (sqlite3_open_v2(db.c_str(), &conn, mode, nullptr) != SQLITE_OK) {
        folder.openError = sqlite3_errmsg(conn);
        sqlite3_close_v2(conn);
        return;
    }
    ForEachRow(
        conn, "PRAGMA integrity_check",
        [&](sqlite3_stmt* s) {
            folder.integrity += (folder.integrity.empty() ? "" : "; ") + ColumnText(s, 0);
        },
        folder.openError);
    ForEachRow(
        conn, "SELECT type, name, sql FROM sqlite_master ORDER BY name",
        [&](sqlite3_stmt* s) {
            folder.schema.push_back(ColumnText(s, 0) + " " + ColumnText(s, 1) + " " + ColumnText(s, 2));
        },
        folder.openError);
    ForEachRow(
        conn,
        "SELECT key, kind, CASE kind WHEN 0 THEN typeof(ival) WHEN 1 THEN typeof(fval) WHEN 2 THEN "
        "typeof(sval) END, ival FROM prefs",
        [&](sqlite3_stmt* s) {
            folder.rows.push_back(Row{ColumnText(s, 0), sqlite3_column_int(s, 1), ColumnText(s, 2),
                                      sqlite3_column_int64(s, 3)});
        },
        folder.openError);
    sqlite3_close_v2(conn);
}

Folder ReadFolder(const fs::path& dir) {
    Folder folder;
    const fs::path db = dir / "prefs.db";
    std::error_code ec;
    if (fs::exists(db, ec) && fs::file_size(db, ec) > 0) {
        ReadDatabase(db, SQLITE_OPEN_READONLY, folder);
        // A kill while the file was being made can leave its journal, which only a writer rolls back: the
        // next start does the same.
        if (!folder.openError.empty() && fs::exists(dir / "prefs.db-journal", ec))
            ReadDatabase(db, SQLITE_OPEN_READWRITE, folder);
    }
    for (const auto& entry : fs::directory_iterator(dir, ec)) folder.files.push_back(entry.path().filename());
    for (const char* part : {"lanehop.log.2", "lanehop.log.1", "lanehop.log"})
        folder.log += ReadAll(dir / part);
    return folder;
}

// ---- The coin ledger ------------------------------------------------------------------------------------

// The wallet's line in the log, "TotalCoins: <before> -> <after>", said when a spend or bank has changed the
// balance in memory and before the durable save. Every change but the last has therefore reached the
// file; the last may have been cut short by the kill.
struct CoinChange {
    long long before = 0;
    long long after = 0;
};

std::vector<CoinChange> ReadLedger(const std::string& log) {
    static const std::regex kLine(R"(TotalCoins: (-?\d+) -> (-?\d+))");
    std::vector<CoinChange> ledger;
    for (std::sregex_iterator it(log.begin(), log.end(), kLine), end; it != end; ++it)
        ledger.push_back(CoinChange{std::stoll((*it)[1]), std::stoll((*it)[2])});
    return ledger;
}

// ---- The invariants -------------------------------------------------------------------------------------

enum class Kind { Int = 0, Float = 1, Text = 2 };

// The kind of every key the game writes; keys made at run time are listed for the numbers in use.
std::map<std::string, Kind> KnownKinds() {
    std::map<std::string, Kind> kinds;
    for (std::string_view key : {Keys::TotalCoins,
                                 Keys::AddMissionCoins,
                                 Keys::PlayTimeNum,
                                 Keys::MagnetPower,
                                 Keys::Multiplier,
                                 Keys::Fly,
                                 Keys::Jump,
                                 Keys::MagnetCost,
                                 Keys::MultiplierCost,
                                 Keys::FlyCost,
                                 Keys::JumpCost,
                                 Keys::MagnetCountIngame,
                                 Keys::MultiplierCountIngame,
                                 Keys::FlyPowerIngame,
                                 Keys::JumpPowerIngame,
                                 Keys::Mission,
                                 Keys::StartDailes,
                                 Keys::MissionCoinsCount,
                                 Keys::MissionMagnetPowerCount,
                                 Keys::Mission2XPowerCount,
                                 Keys::MissionJumpPowerCount,
                                 Keys::MissionFlyPowerCount,
                                 Keys::MissionJumpCount,
                                 Keys::MissionRollSlideCount,
                                 Keys::CollectCoins,
                                 Keys::FlyPower,
                                 Keys::TwoXPower,
                                 Keys::JumpPower,
                                 Keys::RollSlide,
                                 Keys::JumpCount,
                                 Keys::Tutorials,
                                 Keys::PlayerCatState,
                                 Keys::PlayerBearState,
                                 Keys::CurrentPlayer,
                                 Keys::SelectedPlayer,
                                 Keys::SoundOn,
                                 Keys::MusicOn,
                                 Keys::Number})
        kinds[std::string(key)] = Kind::Int;
    for (int n = 1; n <= Keys::CarouselCharacterCount; ++n) kinds[Keys::IsPlayerPurchased(n)] = Kind::Int;
    for (int n = 1; n <= Keys::ChapterCount; ++n) kinds[Keys::Chapter(n)] = Kind::Int;
    kinds[std::string(Keys::BestDistance)] = Kind::Float;
    kinds[std::string(Keys::UpdateAdsMoreTime1)] = Kind::Text;
    return kinds;
}

constexpr const char* kStoreTable =
    "table prefs CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ival INTEGER, "
    "fval REAL, sval TEXT) WITHOUT ROWID";

std::string FileOpensWhole(const Folder& f) {
    if (!f.hasFile) return {};
    if (!f.openError.empty()) return "cannot be read: " + f.openError;
    return f.integrity == "ok" ? "" : "integrity_check: " + f.integrity;
}

std::string SchemaIsTheStores(const Folder& f) {
    // A kill before the first commit leaves a file without the table; the next start makes it.
    if (!f.hasFile || f.schema.empty() || f.schema == std::vector<std::string>{kStoreTable}) return {};
    std::string found;
    for (const std::string& object : f.schema) found += " [" + object + "]";
    return "objects:" + found;
}

std::string EveryKeyHoldsItsKind(const Folder& f) {
    static const std::map<std::string, Kind> kKinds = KnownKinds();
    static const char* kTypes[] = {"integer", "real", "text"};
    for (const Row& row : f.rows) {
        bool known = row.kind >= 0 && row.kind <= 2;
        if (!known || row.valueType != kTypes[row.kind])
            return row.key + ": kind " + std::to_string(row.kind) + " with a value of type " + row.valueType;
        auto expected = kKinds.find(row.key);
        bool leaderboard = row.key.rfind("LocalLeaderboard/", 0) == 0;
        if (leaderboard && row.kind != static_cast<int>(Kind::Text)) return row.key + " is not a text";
        if (expected != kKinds.end() && row.kind != static_cast<int>(expected->second))
            return row.key + " holds kind " + std::to_string(row.kind) + " instead of " +
                   std::to_string(static_cast<int>(expected->second));
    }
    return {};
}

std::string NothingWasMovedAside(const Folder& f) {
    for (const std::string& name : f.files)
        if (name.find(".corrupt-") != std::string::npos) return "the store moved " + name + " aside";
    for (const char* said : {"is not a readable store", "progress is kept in memory only"})
        if (f.log.find(said) != std::string::npos) return std::string("the log says the store ") + said;
    return {};
}

std::optional<long long> StoredCoins(const Folder& f) {
    for (const Row& row : f.rows)
        if (row.key == Keys::TotalCoins && row.kind == static_cast<int>(Kind::Int)) return row.ival;
    return std::nullopt;
}

// Never below 0, and what the last completed change left, or the change in flight at the kill.
std::string CoinsKeepTheLastCompletedChange(const Folder& f) {
    const long long coins = StoredCoins(f).value_or(Keys::TotalCoinsDefault);
    if (coins < 0) return "TotalCoins is " + std::to_string(coins);
    const std::vector<CoinChange> ledger = ReadLedger(f.log);
    if (ledger.empty() || coins == ledger.back().before || coins == ledger.back().after) return {};
    return "TotalCoins is " + std::to_string(coins) + " after the change " +
           std::to_string(ledger.back().before) + " -> " + std::to_string(ledger.back().after);
}

// The coin continue's lines: the spend, "Continue paid: <price> coins" and then "Runner revived by coins",
// all in one frame. Per start of the game, every payment follows the wallet's spend of its price and is
// followed by its revival (a kill may fall between the two only as the last thing that start did), and
// every revival by coins follows its payment.
std::string CoinContinuesArePaidAndRevived(const Folder& f) {
    static const std::regex kEvent(
        R"((TotalCoins: (-?\d+) -> (-?\d+))|(Continue paid: (\d+) coins)|(Runner revived by coins)|( started, pid ))");
    enum class Last { None, Spend, Paid, Revived };
    Last last = Last::None;
    long long spent = -1;
    for (std::sregex_iterator it(f.log.begin(), f.log.end(), kEvent), end; it != end; ++it) {
        const std::smatch& m = *it;
        if (m[7].matched) {  // a new start: a payment left without its revival was cut off by a kill
            last = Last::None;
            continue;
        }
        if (last == Last::Paid && !m[6].matched) return "a continue was paid for and the runner not revived";
        if (m[1].matched) {
            last = Last::Spend;
            spent = std::stoll(m[2]) - std::stoll(m[3]);
        } else if (m[4].matched) {
            if (last != Last::Spend || spent != std::stoll(m[5]))
                return "a continue was paid for without the wallet's spend of " + std::string(m[5]);
            last = Last::Paid;
        } else {
            if (last != Last::Paid) return "the runner was revived by coins not paid";
            last = Last::Revived;
        }
    }
    return {};
}

std::optional<long long> StoredInt(const Folder& f, const std::string& key) {
    for (const Row& row : f.rows)
        if (row.key == key && row.kind == static_cast<int>(Kind::Int)) return row.ival;
    return std::nullopt;
}

// A purchase's lines: "Purchase: <what> for <price> coins, <key> = <value>" and then the wallet's spend of
// the price, whose durable save carries the purchase's keys too. Every purchase is followed by its spend;
// every completed one is on disk (its key holds at least its value); the one in flight at a kill is on
// disk exactly when its spend is.
std::string PurchasesKeepTheirCoins(const Folder& f) {
    static const std::regex kEvent(
        R"((Purchase: (.+) for (\d+) coins, (\S+) = (-?\d+))|(TotalCoins: (-?\d+) -> (-?\d+))|( started, pid ))");
    struct Bought {
        std::string what, key;
        long long value = 0;
        long long price = 0;
        bool spent = false;
        long long before = 0, after = 0;
    };
    std::vector<Bought> bought;
    bool awaitingSpend = false;
    for (std::sregex_iterator it(f.log.begin(), f.log.end(), kEvent), end; it != end; ++it) {
        const std::smatch& m = *it;
        if (m[9].matched) {
            if (awaitingSpend) bought.pop_back();  // cut off by a kill before the wallet was touched
            awaitingSpend = false;
        } else if (m[1].matched) {
            if (awaitingSpend) return bought.back().what + " was bought without its spend";
            bought.push_back(Bought{m[2], m[4], std::stoll(m[5]), std::stoll(m[3])});
            awaitingSpend = true;
        } else if (awaitingSpend) {
            Bought& b = bought.back();
            b.before = std::stoll(m[7]);
            b.after = std::stoll(m[8]);
            if (b.before - b.after != b.price)
                return b.what + " took " + std::to_string(b.before - b.after) + " coins for a price of " +
                       std::to_string(b.price);
            b.spent = true;
            awaitingSpend = false;
        }
    }
    if (awaitingSpend) bought.pop_back();
    const std::vector<CoinChange> ledger = ReadLedger(f.log);
    const long long coins = StoredCoins(f).value_or(Keys::TotalCoinsDefault);
    for (std::size_t i = 0; i < bought.size(); ++i) {
        const Bought& b = bought[i];
        const bool owned = StoredInt(f, b.key).value_or(0) >= b.value;
        const bool last = i + 1 == bought.size() && !ledger.empty() && ledger.back().before == b.before &&
                          ledger.back().after == b.after;
        const bool paidOnDisk = !last || coins == b.after;
        if (paidOnDisk && !owned) return b.what + " was paid for and is not kept (" + b.key + ")";
        if (!paidOnDisk && owned) return b.what + " is kept without its coins (" + b.key + ")";
    }
    return {};
}

struct Invariant {
    const char* name;
    std::function<std::string(const Folder&)> check;  // what is wrong; empty when it holds
};

// Checked after every kill.
const std::vector<Invariant> kInvariants = {
    {"the file opens whole", FileOpensWhole},
    {"the schema is the store's", SchemaIsTheStores},
    {"every key holds a value of its kind", EveryKeyHoldsItsKind},
    {"nothing was moved aside", NothingWasMovedAside},
    {"the coins keep the last completed change", CoinsKeepTheLastCompletedChange},
    {"a coin continue is paid and revived", CoinContinuesArePaidAndRevived},
    {"a purchase keeps its coins", PurchasesKeepTheirCoins},
};

std::vector<std::string> BrokenInvariants(const Folder& folder) {
    std::vector<std::string> broken;
    for (const Invariant& invariant : kInvariants)
        if (std::string what = invariant.check(folder); !what.empty())
            broken.push_back(std::string(invariant.name) + ": " + what);
    return broken;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
}

// ---- Tests ----------------------------------------------------------------------------------------------

class KillLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("lanehop-kill-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
        fs::create_directories(root_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    fs::path root_;
};

void RunSql(const fs::path& db, const std::string& sql) {
    sqlite3* conn = nullptr;
    sqlite3_open(db.c_str(), &conn);
    char* error = nullptr;
    sqlite3_exec(conn, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(error, nullptr) << (error ? error : "") << " in " << sql;
    sqlite3_free(error);
    sqlite3_close(conn);
}

// The checks must see what they are for.
TEST_F(KillLoopTest, EachInvariantCatchesTheDamageItIsFor) {
    const std::string table = std::string(kStoreTable).substr(std::strlen("table prefs "));
    const std::string good = table + "; INSERT INTO prefs VALUES('TotalCoins', 0, 40, NULL, NULL);";
    struct Case {
        const char* name;
        std::string sql;     // run on a new prefs.db; empty: no file
        std::string log;     // lanehop.log
        const char* broken;  // the invariant that must fail; nullptr: all hold
    };
    const std::vector<Case> cases = {
        {"no file yet", "", "", nullptr},
        {"a good file", good, "", nullptr},
        {"another table", good + "CREATE TABLE other(x);", "", "the schema is the store's"},
        {"a float under an int key", table + "; INSERT INTO prefs VALUES('TotalCoins', 1, NULL, 2.5, NULL);",
         "", "every key holds a value of its kind"},
        {"a kind without its value", table + "; INSERT INTO prefs VALUES('tutorials', 0, NULL, NULL, NULL);",
         "", "every key holds a value of its kind"},
        {"a store that gave up", good, "PrefsStore: x; progress is kept in memory only\n",
         "nothing was moved aside"},
        {"coins below zero", table + "; INSERT INTO prefs VALUES('TotalCoins', 0, -5, NULL, NULL);", "",
         "the coins keep the last completed change"},
        {"the last bank is there", good, "TotalCoins: 10 -> 25\nTotalCoins: 25 -> 40\n", nullptr},
        {"the last bank was in flight", good, "TotalCoins: 40 -> 90\n", nullptr},
        {"a completed bank was lost", good,
         "TotalCoins: 10 -> 40\nTotalCoins: 40 -> 90\nTotalCoins: 90 -> 95\n",
         "the coins keep the last completed change"},
        {"a change the ledger does not know", good, "TotalCoins: 0 -> 100\n",
         "the coins keep the last completed change"},
        {"a paid continue and its revival", good,
         "TotalCoins: 90 -> 40\nContinue paid: 50 coins\nRunner revived by coins, continue 1 of the run\n",
         nullptr},
        {"a kill between the payment and the revival", good,
         "TotalCoins: 90 -> 40\nContinue paid: 50 coins\n== lanehop 0.1.0 started, pid 7 ==\n", nullptr},
        {"a payment without its revival", good,
         "TotalCoins: 140 -> 90\nContinue paid: 50 coins\nTotalCoins: 90 -> 40\n",
         "a coin continue is paid and revived"},
        {"a revival without its payment", good, "TotalCoins: 0 -> 40\nRunner revived by coins, continue 1\n",
         "a coin continue is paid and revived"},
        {"a purchase and its spend", good + "INSERT INTO prefs VALUES('Chapter2', 0, 1, NULL, NULL);",
         "Purchase: chapter 2 for 1000 coins, Chapter2 = 1\nTotalCoins: 1040 -> 40\n", nullptr},
        {"a purchase in flight, neither on disk",
         table + "; INSERT INTO prefs VALUES('TotalCoins', 0, 1040, NULL, NULL);",
         "Purchase: chapter 2 for 1000 coins, Chapter2 = 1\nTotalCoins: 1040 -> 40\n", nullptr},
        {"a purchase cut off before its spend", good,
         "Purchase: chapter 2 for 1000 coins, Chapter2 = 1\n== lanehop 0.1.0 started, pid 7 ==\n", nullptr},
        {"a purchase paid and not kept", good,
         "Purchase: chapter 2 for 1000 coins, Chapter2 = 1\nTotalCoins: 1040 -> 40\n",
         "a purchase keeps its coins"},
        {"a purchase kept without its coins",
         table + "; INSERT INTO prefs VALUES('TotalCoins', 0, 1040, NULL, NULL); INSERT INTO prefs "
                 "VALUES('Chapter2', 0, 1, NULL, NULL);",
         "Purchase: chapter 2 for 1000 coins, Chapter2 = 1\nTotalCoins: 1040 -> 40\n",
         "a purchase keeps its coins"},
        {"a purchase that took the wrong amount",
         good + "INSERT INTO prefs VALUES('Chapter2', 0, 1, NULL, NULL);",
         "Purchase: chapter 2 for 1000 coins, Chapter2 = 1\nTotalCoins: 1100 -> 40\n",
         "a purchase keeps its coins"},
        {"a payment the wallet did not take", good,
         "TotalCoins: 0 -> 40\nContinue paid: 50 coins\nRunner revived by coins, continue 1\n",
         "a coin continue is paid and revived"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = root_ / std::to_string(n++);
        fs::create_directories(dir);
        if (!c.sql.empty()) RunSql(dir / "prefs.db", c.sql);
        std::ofstream(dir / "lanehop.log") << c.log;
        std::vector<std::string> broken = BrokenInvariants(ReadFolder(dir));
        if (!c.broken) {
            EXPECT_EQ(broken, std::vector<std::string>{});
        } else {
            ASSERT_EQ(broken.size(), 1u) << Join(broken);
            EXPECT_EQ(broken[0].substr(0, std::strlen(c.broken)), c.broken);
        }
    }
    const fs::path garbage = root_ / "garbage";
    fs::create_directories(garbage);
    std::ofstream(garbage / "prefs.db") << std::string(4096, 'x');
    std::vector<std::string> broken = BrokenInvariants(ReadFolder(garbage));
    ASSERT_FALSE(broken.empty());
    EXPECT_EQ(broken[0].substr(0, 20), "the file opens whole");
}

bool LockIsHeld(const fs::path& lock) {
    int fd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

// Lines the game writes to its log once the store has let it in.
std::size_t Starts(const std::string& log) {
    std::size_t n = 0;
    for (auto at = log.find(" started, pid "); at != std::string::npos;
         at = log.find(" started, pid ", at + 1))
        ++n;
    return n;
}

// The store's lock is a file the kernel stops holding when the game dies: a killed game leaves the file,
// and the next start must take the folder, not take it for another running game.
TEST_F(KillLoopTest, AKilledGameLeavesItsLockFileAndTheNextStartTakesTheFolder) {
    const fs::path dir = root_ / "data";
    const fs::path err = root_ / "stderr";
    Game first(dir, err, {"--autoplay", "--seconds", "100000"});
    ASSERT_TRUE(first.Started());
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (Starts(ReadAll(dir / "lanehop.log")) == 0 && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(Starts(ReadAll(dir / "lanehop.log")), 1u) << ReadAll(err);
    // Into the run, so the kill finds a file the run has written to.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    ASSERT_TRUE(LockIsHeld(dir / "prefs.db.lock"));
    ASSERT_TRUE(Killed(first.Kill()));
    EXPECT_TRUE(fs::exists(dir / "prefs.db.lock"));
    EXPECT_FALSE(LockIsHeld(dir / "prefs.db.lock"));
    EXPECT_EQ(BrokenInvariants(ReadFolder(dir)), std::vector<std::string>{});

    const fs::path report = root_ / "report.json";
    Game second(dir, err, {"--autoplay", "--seconds", "20", "--report", report.string()});
    const int status = second.Wait(std::chrono::seconds(300));
    ASSERT_TRUE(ExitedOk(status)) << DescribeStatus(status) << "\n" << ReadAll(err);
    EXPECT_GE(nlohmann::json::parse(ReadAll(report)).at("prefs_commits").get<int>(), 1);
    const Folder after = ReadFolder(dir);
    EXPECT_EQ(Starts(after.log), 2u);
    EXPECT_EQ(BrokenInvariants(after), std::vector<std::string>{});
}

struct KillPlan {
    int workers;
    int killsPerWorker;
    const char* gameSeconds;
    bool crashesExpected;  // runs long enough for the player to crash and pay for continues
};

// Under the sanitizers the game starts ten times slower, so that pass kills fewer times over shorter runs.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LANEHOP_KILL_LOOP_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(LANEHOP_KILL_LOOP_SANITIZED)
constexpr KillPlan kPlan = {6, 10, "30", false};
#else
constexpr KillPlan kPlan = {8, 27, "300", true};
#endif

struct WorkerResult {
    int kills = 0;
    int cleanExits = 0;
    std::size_t coinContinues = 0;  // paid for, in the folder's log at the end
    std::size_t purchases = 0;
    std::map<std::string, std::size_t> bought;  // purchases by kind
    std::vector<std::string> failures;
};

// The kind of a purchase from its line: an upgrade, a chapter, an animal or a piece of clothing.
std::string PurchaseKind(const std::string& what) {
    if (what.find(" level ") != std::string::npos) return "upgrades";
    if (what.rfind("chapter ", 0) == 0) return "chapters";
    if (what.rfind("the ", 0) == 0) return "animals";
    if (what.rfind("ninja ", 0) == 0) return "ninjas";
    return "clothes";
}

std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// One data folder, killed again and again. The first run ends by itself and times a whole run; each kill
// then falls at a random moment of a run, a few past its end so that clean exits are mixed in. The
// wallet starts full, so the player's crashes are answered with coin continues the kills can cut into.
WorkerResult KillOverAndOver(const fs::path& root, int worker, std::uint32_t seed) {
    WorkerResult result;
    std::mt19937 rng(seed);
    const fs::path dir = root / ("data" + std::to_string(worker));
    const fs::path err = root / ("stderr" + std::to_string(worker));
    fs::create_directories(dir);
    RunSql(dir / "prefs.db", std::string(kStoreTable).substr(std::strlen("table prefs ")) +
                                 "; INSERT INTO prefs VALUES('TotalCoins', 0, 100000, NULL, NULL);");
    std::chrono::duration<double> wholeRun{0};
    for (int round = 0; result.kills < kPlan.killsPerWorker && round < 4 * kPlan.killsPerWorker; ++round) {
        const std::string where = "worker " + std::to_string(worker) + " round " + std::to_string(round);
        const std::string gameSeed = std::to_string(rng() % 100000);
        const auto started = Clock::now();
        Game game(dir, err, {"--autoplay", "--seconds", kPlan.gameSeconds, "--seed", gameSeed});
        int status = 0;
        double delay = -1.0;
        if (round == 0) {
            status = game.Wait(std::chrono::seconds(600));
            wholeRun = Clock::now() - started;
        } else {
            delay = std::uniform_real_distribution<double>(0.0, 1.1)(rng) * wholeRun.count();
            std::this_thread::sleep_for(std::chrono::duration<double>(delay));
            status = game.Kill();
        }
        std::string at = where +
                         (delay < 0 ? " (whole run)" : " (kill after " + std::to_string(delay) + " s)") +
                         ", game seed " + gameSeed + ": ";
        if (round == 0 && !ExitedOk(status)) {
            result.failures.push_back(at + "the game " + DescribeStatus(status) + ": " + ReadAll(err));
            break;
        }
        if (Killed(status)) {
            ++result.kills;
        } else if (ExitedOk(status)) {
            ++result.cleanExits;
        } else {
            // Status 1 with "already running" on stderr: the lock of the killed game was not taken over.
            result.failures.push_back(at + "the game " + DescribeStatus(status) + ": " + ReadAll(err));
            break;
        }
        if (std::vector<std::string> broken = BrokenInvariants(ReadFolder(dir)); !broken.empty()) {
            result.failures.push_back(at + Join(broken));
            break;
        }
    }
    const std::string log = ReadFolder(dir).log;
    result.coinContinues = Count(log, "Continue paid: ");
    result.purchases = Count(log, "Purchase: ");
    static const std::regex kBought(R"(Purchase: (.+) for \d+ coins, )");
    for (std::sregex_iterator it(log.begin(), log.end(), kBought), end; it != end; ++it)
        ++result.bought[PurchaseKind((*it)[1])];
    return result;
}

TEST_F(KillLoopTest, KillingTheAutoplayAtRandomMomentsNeverDamagesTheSavedProgress) {
    constexpr std::uint32_t kSeed = 7031;
    std::vector<WorkerResult> results(kPlan.workers);
    std::vector<std::thread> workers;
    for (int w = 0; w < kPlan.workers; ++w)
        workers.emplace_back(
            [&, w] { results[w] = KillOverAndOver(root_, w, kSeed + static_cast<std::uint32_t>(w)); });
    for (std::thread& t : workers) t.join();

    int kills = 0;
    int cleanExits = 0;
    std::size_t coinContinues = 0;
    std::size_t purchases = 0;
    std::map<std::string, std::size_t> bought;
    for (const WorkerResult& r : results) {
        for (const auto& [kind, n] : r.bought) bought[kind] += n;
        kills += r.kills;
        cleanExits += r.cleanExits;
        coinContinues += r.coinContinues;
        purchases += r.purchases;
        for (const std::string& failure : r.failures) ADD_FAILURE() << "seed " << kSeed << ", " << failure;
    }
    EXPECT_GE(kills, kPlan.workers * kPlan.killsPerWorker);
    if (kPlan.crashesExpected) {
        EXPECT_GT(coinContinues, 0u) << "the loop must see coin continues to check them";
        EXPECT_GT(purchases, 0u) << "the loop must see purchases to check them";
    }
    std::cout << "[ kill loop ] " << kills << " kills and " << cleanExits << " clean exits over "
              << kPlan.workers << " folders, runs of " << kPlan.gameSeconds << " s of game time, "
              << coinContinues << " coin continues paid, " << purchases << " purchases (";
    for (const auto& [kind, n] : bought) std::cout << kind << " " << n << ", ";
    std::cout << "seed " << kSeed << ")\n";
}

}  // namespace
}  // namespace lanehop
