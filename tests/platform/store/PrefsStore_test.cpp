/*
 * Checks that the preferences store keeps what was written through reopening, kills, damaged
 * files, refused writes and a second process wanting the same folder. PrefsStore is static, so the
 * fixture resets it around each test and hands out a new temporary folder. Within this process,
 * Close ends a session in order, while ResetForTests stands for a kill and drops what was not
 * committed. Real kills, size limits and folder locks need helper programs run as children, whose
 * output comes back through pipes. The database is also read through separate SQLite connections,
 * so the store's own answers are not the only evidence.
 */
#include "platform/store/PrefsStore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <chrono>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "core/PrefsKeys.h"
#include "platform/engine/Debug.h"

namespace lanehop {

// Stands outside the unnamed namespace because GoogleTest finds PrintTo by argument-dependent
// lookup in lanehop, the namespace of the type, and that lookup does not enter an unnamed
// namespace.
static void PrintTo(PrefsStore::OpenOutcome outcome, std::ostream* os) {
    *os << (outcome == PrefsStore::OpenOutcome::Ready ? "Ready" : "HeldByAnotherProcess");
}

namespace {

namespace fs = std::filesystem;
namespace Keys = PrefsKeys;

fs::path MakeTempDir() {
    std::random_device seed;
    for (;;) {
        fs::path dir = fs::temp_directory_path() /
                       ("lanehop-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(seed()));
        std::error_code ec;
        // False means the name was taken or creation failed, and another random name is tried. A
        // returned folder is therefore new and belongs to this test alone.
        if (fs::create_directory(dir, ec)) return dir;
    }
}

// A file that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The mt19937 sequence is fixed by the C++ standard, so a seed gives the same damage on each run
// and a failing case can be repeated.
std::string RandomBytes(std::size_t count, std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::string bytes(count, '\0');
    for (char& c : bytes) c = static_cast<char>(rng() & 0xff);
    return bytes;
}

// Runs one query on a connection of its own and returns the first column of the first row.
std::string RawQuery(const fs::path& db, const char* sql) {
    sqlite3* conn = nullptr;
    std::string answer = "(cannot open)";
    // Without SQLITE_OPEN_CREATE an absent database is reported as "(cannot open)" instead of
    // being created by the check itself.
    if (sqlite3_open_v2(db.c_str(), &conn, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        answer = "(no row)";
        if (sqlite3_prepare_v2(conn, sql, -1, &stmt, nullptr) != SQLITE_OK) answer = sqlite3_errmsg(conn);
        if (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            // An SQL NULL comes back as an empty string, unlike "(no row)" when the query yields
            // nothing.
            answer = text ? reinterpret_cast<const char*>(text) : "";
        }
        // SQLite accepts a null statement here, so a failed prepare needs no branch of its own.
        sqlite3_finalize(stmt);
    }
    sqlite3_close_v2(conn);
    return answer;
}

// SQLite answers with the single row "ok" for a sound file, otherwise with its first complaint,
// which then shows in the test log.
std::string IntegrityCheck(const fs::path& db) {
    return RawQuery(db, "PRAGMA integrity_check");
}

std::string DescribeStatus(int status) {
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
    if (WIFEXITED(status)) return "exited with " + std::to_string(WEXITSTATUS(status));
    return "status " + std::to_string(status);
}

// The defaults change nothing: an infinite limit means the child keeps the one it inherits.
struct ToolSetup {
    rlim_t fileSizeLimit = RLIM_INFINITY;
    bool captureStderr = false;
};

// A program from tests/tools run as a child process; its stdout (and stderr, when asked) comes back
// through a pipe.
class ToolProcess {
public:
    // Forks and runs the tool with its output in a pipe. If the pipe cannot be made, pid_ and fd_
    // stay -1, reads return empty text and Wait returns 0 at once.
    ToolProcess(const std::string& tool, std::vector<std::string> args, ToolSetup setup = {}) {
        std::string path = std::string(LANEHOP_TEST_TOOL_DIR) + "/" + tool;
        args.insert(args.begin(), path);
        // These pointers refer to the strings in args, which must not be changed or moved until
        // execv has run. By convention the first is the program's own path.
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        int fds[2] = {-1, -1};
        // O_CLOEXEC closes both original ends in the child at exec, while the copies made by dup2
        // stay open. It also keeps tools started later from inheriting this pipe and holding off
        // its end of file.
        if (::pipe2(fds, O_CLOEXEC) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            if (setup.captureStderr) ::dup2(fds[1], STDERR_FILENO);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            // Just the soft limit is lowered; the hard one stays as inherited.
            limit.rlim_cur = setup.fileSizeLimit;
            if (setup.fileSizeLimit != RLIM_INFINITY) ::setrlimit(RLIMIT_FSIZE, &limit);
            // Whatever this test program did with the signal, the tool starts as the game does.
            ::signal(SIGXFSZ, SIG_DFL);
            ::execv(path.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        // The parent's copy of the write end has just been closed. While it stayed open, reading
        // would never see the end of the output.
        fd_ = fds[0];
    }
    // A copy would kill, reap and close the same child and descriptor twice.
    ToolProcess(const ToolProcess&) = delete;
    ToolProcess& operator=(const ToolProcess&) = delete;
    ~ToolProcess() {
        // Kills and reaps a child that is still running, so a test that stops at a failed
        // assertion leaves no process behind.
        Kill();
        if (fd_ >= 0) ::close(fd_);
    }

    // The next line without its newline; empty at the end of the output or after a long silence.
    std::string ReadLine() {
        std::size_t end = 0;
        // Reads more until a newline turns up. When nothing more comes, the unfinished tail is
        // handed out and the buffer is left empty.
        while ((end = buffer_.find('\n')) == std::string::npos)
            if (!Fill()) return std::exchange(buffer_, {});
        std::string line = buffer_.substr(0, end);
        // Bytes after the newline stay for the next call: from "ready\nxy" this returns "ready"
        // and keeps "xy".
        buffer_.erase(0, end + 1);
        return line;
    }

    // Blocks until the tool closes its output or falls silent for too long. Text left over from
    // ReadLine comes first.
    std::string ReadToEnd() {
        while (Fill()) {
        }
        return std::exchange(buffer_, {});
    }

    // Returns the wait status; a tool that does not end in time is killed, so a fault cannot hang the test.
    int Wait() {
        using namespace std::chrono;
        const auto deadline = steady_clock::now() + seconds(20);
        // With WNOHANG, waitpid returns 0 while the child runs, and its pid or -1 once there is
        // nothing to wait for; either ends the loop.
        while (pid_ > 0 && !reaped_ && ::waitpid(pid_, &status_, WNOHANG) == 0) {
            // The loop goes on after the signal, because the killed child still has to be
            // collected.
            if (steady_clock::now() > deadline) ::kill(pid_, SIGKILL);
            std::this_thread::sleep_for(milliseconds(2));
        }
        reaped_ = true;
        return status_;
    }

    // Signals just a child not yet reaped, since afterwards the system may give its pid to another
    // process. Calling it again returns the stored status.
    int Kill() {
        if (pid_ > 0 && !reaped_) ::kill(pid_, SIGKILL);
        return Wait();
    }

private:
    // Adds whatever one read delivers, which may be part of a line or several. False means end of
    // output, an error, or 20 seconds without data.
    bool Fill() {
        constexpr int kPatienceMs = 20000;
        pollfd poll{fd_, POLLIN, 0};
        if (fd_ < 0 || ::poll(&poll, 1, kPatienceMs) <= 0) return false;
        char chunk[4096];
        ssize_t n = ::read(fd_, chunk, sizeof chunk);
        if (n <= 0) return false;
        buffer_.append(chunk, static_cast<std::size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int fd_ = -1;
    std::string buffer_;
    bool reaped_ = false;
    int status_ = 0;
};

// Every file of a folder with its bytes and time of last change.
using FolderState = std::map<std::string, std::pair<std::string, fs::file_time_type>>;

// Two equal snapshots show that no file was added, removed, rewritten or had its time changed in
// between.
FolderState Snapshot(const fs::path& folder) {
    FolderState state;
    for (const auto& entry : fs::directory_iterator(folder))
        state[entry.path().filename().string()] = {ReadBytes(entry.path()), entry.last_write_time()};
    return state;
}

class PrefsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        PrefsStore::ResetForTests();
        Debug::SetEchoToStderr(false);
        root_ = MakeTempDir();
        // The data folder is not created here, so Open has to make it. Tests that prepare a file
        // first create the folder themselves.
        folder_ = (root_ / "data").string();
    }

    void TearDown() override {
        // Lets go of the store's files before they are deleted.
        PrefsStore::ResetForTests();
        Debug::SetEchoToStderr(true);
        std::error_code ec;
        // The read-only case leaves a folder whose entries cannot be removed until its owner may
        // write again. The error codes keep a failed cleanup from throwing.
        for (const auto& entry : fs::recursive_directory_iterator(root_, ec))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root_, ec);
    }

    // Ends the session in order, so the values read afterwards come from the file and not from
    // memory.
    void CloseAndReopen() {
        PrefsStore::Close();
        PrefsStore::Open(folder_);
    }

    // What a kill leaves: whatever was not committed is gone.
    void KillAndReopen() {
        PrefsStore::ResetForTests();
        PrefsStore::Open(folder_);
    }

    fs::path DbPath() const { return fs::path(folder_) / "prefs.db"; }

    // root_ is what TearDown deletes; folder_ is what the store is given, and a test may point it
    // at a path that cannot work.
    fs::path root_;
    std::string folder_;
};

// ---- Contract -------------------------------------------------------------------------------------------

TEST_F(PrefsStoreTest, ReadsGiveTheReadersDefaultAndNeverCreateAKey) {
    struct Read {
        std::string key;
        int defaultValue;
    };
    const std::vector<Read> reads = {
        {std::string(Keys::TotalCoins), Keys::TotalCoinsDefault},
        {std::string(Keys::PlayTimeNum), Keys::PlayTimeNumDefault},
        {std::string(Keys::MagnetCost), Keys::MagnetCostDefault},
        {std::string(Keys::JumpCost), Keys::JumpCostDefault},
        {std::string(Keys::SoundOn), Keys::SoundOnDefault},
        // Two readers of one key may disagree on a fresh install.
        {std::string(Keys::FlyPowerIngame), Keys::FlyPowerIngameDefault},
        {std::string(Keys::FlyPowerIngame), Keys::FlyPowerIngameTimerBarsDefault},
        {Keys::Chapter(1), Keys::ChapterDefault},
    };
    PrefsStore::Open(folder_);
    // The second pass runs after a frame end, a scene switch and a reopen, so a default that had
    // slipped into memory or into the file would show up there.
    for (int pass = 0; pass < 2; ++pass) {
        for (const Read& read : reads) {
            SCOPED_TRACE(read.key + " pass " + std::to_string(pass));
            EXPECT_EQ(PrefsStore::GetInt(read.key, read.defaultValue), read.defaultValue);
            EXPECT_EQ(PrefsStore::GetFloat(read.key, 2.5f), 2.5f);
            EXPECT_EQ(PrefsStore::GetString(read.key, "none"), "none");
            EXPECT_FALSE(PrefsStore::HasKey(read.key));
        }
        PrefsStore::EndFrame(0.0);
        PrefsStore::OnSceneSwitch();
        CloseAndReopen();
    }
    // Opening, frame ends and scene switches count no commit when nothing was set.
    EXPECT_EQ(PrefsStore::CommitCount(), 0);
    PrefsStore::Close();
    EXPECT_EQ(RawQuery(DbPath(), "SELECT count(*) FROM prefs"), "0");
}

using Value = std::variant<int, float, std::string>;

struct Written {
    std::string key;
    Value value;
};

// Values at the edges of each kind: integer limits, the largest and the smallest subnormal float,
// empty and non-ASCII text, and text with a NUL inside, whose length of 3 must be given or it
// would end at "a". The keys include one with quotes and SQL, one of 400 letters and the empty
// one, which hold only if keys are passed as data and not pasted into statements.
const std::vector<Written>& SampleWrites() {
    static const std::vector<Written> writes = {
        {std::string(Keys::TotalCoins), INT_MAX},
        {std::string(Keys::MissionJumpCount), -1},
        {"IntMin", INT_MIN},
        {std::string(Keys::BestDistance), 1234.5678f},
        {"FloatMax", FLT_MAX},
        {"FloatTiny", FLT_TRUE_MIN},
        {"FloatWhole", 3.0f},
        {std::string(Keys::UpdateAdsMoreTime1), std::string("2024-05-01")},
        {"EmptyText", std::string()},
        {"Utf8Text", std::string("M\xc3\xb6hre \xf0\x9f\xa5\x95")},
        {"TextWithNul", std::string("a\0b", 3)},
        {std::string(Keys::MissionRollSlideCount), 7},
        {std::string(Keys::RollSlide), 2},
        {"it's'; DROP TABLE prefs; --", 3},
        {std::string(400, 'k'), 11},
        {"", 5},
    };
    return writes;
}

// A variant holds one alternative, so exactly one of the three branches writes.
void WriteValue(const Written& w) {
    if (const int* i = std::get_if<int>(&w.value)) PrefsStore::SetInt(w.key, *i);
    if (const float* f = std::get_if<float>(&w.value)) PrefsStore::SetFloat(w.key, *f);
    if (const std::string* s = std::get_if<std::string>(&w.value)) PrefsStore::SetString(w.key, *s);
}

// The defaults 42, 42.0 and "default" do not occur among the samples, so a lost value cannot pass
// by falling back to one.
void ExpectValue(const Written& w) {
    SCOPED_TRACE("key '" + w.key + "'");
    EXPECT_TRUE(PrefsStore::HasKey(w.key));
    if (const int* i = std::get_if<int>(&w.value)) {
        EXPECT_EQ(PrefsStore::GetInt(w.key, 42), *i);
    } else if (const float* f = std::get_if<float>(&w.value)) {
        EXPECT_EQ(PrefsStore::GetFloat(w.key, 42.0f), *f);
    } else {
        EXPECT_EQ(PrefsStore::GetString(w.key, "default"), std::get<std::string>(w.value));
    }
}

// Each way a session can end must keep what was written before it.
enum class Ending { SameSession, CloseThenOpen, FrameCommitThenKill, SaveThenKill, SceneSwitchThenKill };

// The names are indexed by the enum's value, so both lists must keep the same order.
const char* EndingText(Ending ending) {
    const char* names[] = {"SameSession", "CloseThenOpen", "FrameCommitThenKill", "SaveThenKill",
                           "SceneSwitchThenKill"};
    return names[static_cast<int>(ending)];
}

void PrintTo(Ending ending, std::ostream* os) {
    *os << EndingText(ending);
}

class PrefsStoreEndingTest : public PrefsStoreTest, public ::testing::WithParamInterface<Ending> {
protected:
    void End(Ending ending) {
        switch (ending) {
            case Ending::SameSession:
                return;
            case Ending::CloseThenOpen:
                return CloseAndReopen();
            case Ending::FrameCommitThenKill:
                // The first frame end of a session commits without waiting, so one call is enough
                // before the kill.
                PrefsStore::EndFrame(0.0);
                return KillAndReopen();
            case Ending::SaveThenKill:
                PrefsStore::Save();
                return KillAndReopen();
            case Ending::SceneSwitchThenKill:
                PrefsStore::OnSceneSwitch();
                return KillAndReopen();
        }
    }
};

TEST_P(PrefsStoreEndingTest, WrittenValuesAreReadBackExactly) {
    PrefsStore::Open(folder_);
    for (const Written& w : SampleWrites()) WriteValue(w);
    End(GetParam());
    for (const Written& w : SampleWrites()) ExpectValue(w);
    // Runs on a connection of its own while the store still has the database open.
    EXPECT_EQ(IntegrityCheck(DbPath()), "ok");
}

std::string EndingName(const ::testing::TestParamInfo<Ending>& info) {
    return EndingText(info.param);
}

INSTANTIATE_TEST_SUITE_P(Endings, PrefsStoreEndingTest,
                         ::testing::Values(Ending::SameSession, Ending::CloseThenOpen,
                                           Ending::FrameCommitThenKill, Ending::SaveThenKill,
                                           Ending::SceneSwitchThenKill),
                         EndingName);

TEST_F(PrefsStoreTest, KeyHoldsTheKindLastWritten) {
    PrefsStore::Open(folder_);
    PrefsStore::SetFloat(Keys::BestDistance, 5.5f);
    PrefsStore::SetInt("Flag", 1);
    PrefsStore::SetInt("Flag", 2);
    PrefsStore::SetString("Flag", "two");
    // The first pass reads memory, the second what the reopened file gave back; both must agree on
    // the kind.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in memory" : "after reopen");
        // A read of another kind gets the caller's default and no conversion: the stored 5.5 gives
        // 7 here, not 5.
        EXPECT_EQ(PrefsStore::GetInt(Keys::BestDistance, 7), 7);
        EXPECT_EQ(PrefsStore::GetString(Keys::BestDistance, "x"), "x");
        EXPECT_EQ(PrefsStore::GetFloat(Keys::BestDistance), 5.5f);
        // The text replaced the integer 2 under this key, so no integer is left to find.
        EXPECT_EQ(PrefsStore::GetInt("Flag", -3), -3);
        EXPECT_EQ(PrefsStore::GetString("Flag"), "two");
        CloseAndReopen();
    }
}

TEST_F(PrefsStoreTest, KeysWithTheSameStemAreUnrelated) {
    PrefsStore::Open(folder_);
    // The absent key reads as 0, so -1 is stored.
    PrefsStore::SetInt(Keys::MissionJumpCount, PrefsStore::GetInt(Keys::MissionJumpCount) - 1);
    PrefsStore::SetInt(Keys::Jump, 2);
    PrefsStore::SetInt(Keys::OutfitOwned("Cat", 0, 1), 1);
    PrefsStore::SetInt(Keys::Chapter(1), 1);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "in memory" : "after reopen");
        EXPECT_EQ(PrefsStore::GetInt(Keys::MissionJumpCount), -1);
        EXPECT_EQ(PrefsStore::GetInt(Keys::Jump), 2);
        EXPECT_EQ(PrefsStore::GetInt(Keys::OutfitOwned("Cat", 0, 1)), 1);
        EXPECT_EQ(PrefsStore::GetInt(Keys::Chapter(1)), 1);
        // The keys written include "CatOne1" and "Chapter1". Names one character shorter or longer
        // must stay absent, which would fail if lookups matched by prefix.
        for (std::string_view untouched :
             {Keys::JumpCount, Keys::JumpPower, Keys::MissionJumpPowerCount, Keys::JumpCost,
              std::string_view("CatOne12"), std::string_view("CatOne"), std::string_view("Chapter11"),
              std::string_view("Chapter")})
            EXPECT_FALSE(PrefsStore::HasKey(untouched)) << untouched;
        CloseAndReopen();
    }
}

// The spelling is how a saved value is found again, so each string has to stay byte for byte as
// listed, "CatFouth" included. Changing one would leave values saved under the old name unread.
// Slots count from 0 (0 gives "First" or "One"), while the trailing number is appended as it is.
TEST(PrefsKeysTest, RuntimeKeysAreSpelledByPlainConcatenation) {
    const std::pair<std::string, std::string_view> cases[] = {
        {Keys::Chapter(3), "Chapter3"},
        {Keys::IsPlayerPurchased(2), "isPlayer2Purchased"},
        {Keys::OutfitWorn("Cat", 0), "CatFirst"},
        {Keys::OutfitWorn("Cat", 1), "CatSecond"},
        {Keys::OutfitWorn("Cat", 2), "CatThird"},
        {Keys::OutfitWorn("Cat", 3), "CatFouth"},
        {Keys::OutfitWorn("Cat", 4), "CatFifth"},
        {Keys::OutfitOwned("Bear", 0, 0), "BearOne0"},
        {Keys::OutfitOwned("Bear", 1, 4), "BearTwo4"},
        {Keys::OutfitOwned("Bear", 2, 7), "BearThree7"},
        {Keys::OutfitOwned("Bear", 3, 10), "BearFour10"},
        {Keys::OutfitOwned("Bear", 4, 12), "BearFive12"},
        {Keys::OutfitUnlock("Bunny", 1), "BunnyUnlock1"},
        {Keys::OutfitUnlock("Bunny", 5), "BunnyUnlock5"},
    };
    for (const auto& [built, expected] : cases) EXPECT_EQ(built, expected);
}

TEST_F(PrefsStoreTest, DeleteAllEmptiesMemoryAndFileAndLaterWritesStay) {
    PrefsStore::Open(folder_);
    PrefsStore::SetInt(Keys::TotalCoins, 900);
    PrefsStore::SetString(Keys::UpdateAdsMoreTime1, "2024-01-01");
    // Puts both values into the file first, so that the test shows DeleteAll clearing rows on disk
    // and not just in memory.
    PrefsStore::Save();
    PrefsStore::DeleteAll();
    EXPECT_FALSE(PrefsStore::HasKey(Keys::TotalCoins));
    PrefsStore::SetInt(Keys::Tutorials, 1);
    PrefsStore::Save();
    // The kill drops memory, so the checks below see only what reached the file.
    KillAndReopen();
    EXPECT_FALSE(PrefsStore::HasKey(Keys::TotalCoins));
    EXPECT_FALSE(PrefsStore::HasKey(Keys::UpdateAdsMoreTime1));
    EXPECT_EQ(PrefsStore::GetInt(Keys::Tutorials), 1);
}

// ---- Commit policy --------------------------------------------------------------------------------------

TEST_F(PrefsStoreTest, FrameCommitsComeAtMostTwiceASecondAndLoseAtMostHalfASecond) {
    PrefsStore::Open(folder_);
    std::vector<double> commitTimes;
    // Three seconds at 60 frames a second; with frame 0 the loop runs 181 times.
    const int frames = 3 * 60;
    double t = 0.0;
    for (int frame = 0; frame <= frames; ++frame) {
        t = frame / 60.0;
        long before = PrefsStore::CommitCount();
        // A new value each frame means there is always something waiting, so the interval alone
        // decides when a commit happens.
        PrefsStore::SetInt(Keys::MissionCoinsCount, -frame);
        PrefsStore::EndFrame(t);
        if (PrefsStore::CommitCount() != before) commitTimes.push_back(t);
    }
    ASSERT_FALSE(commitTimes.empty());
    EXPECT_EQ(commitTimes.front(), 0.0);
    for (std::size_t i = 1; i < commitTimes.size(); ++i)
        EXPECT_GE(commitTimes[i] - commitTimes[i - 1], 0.5 - 1e-9) << "commit " << i;
    // Commits at 0, 0.5 and so on up to 3.0 make seven. Rounding in frame / 60.0 may delay one by
    // a frame, which leaves six.
    EXPECT_GE(commitTimes.size(), 6u);
    EXPECT_LE(commitTimes.size(), 7u);
    KillAndReopen();
    int storedFrame = -PrefsStore::GetInt(Keys::MissionCoinsCount);
    // The last commit is at most 30 frames, half a second, before frame 180, so the stored frame
    // is 150 or later.
    EXPECT_GE(storedFrame, frames - 30);
}

TEST_F(PrefsStoreTest, UnchangedValuesCommitNothingAndSaveCommitsAtOnce) {
    PrefsStore::Open(folder_);
    PrefsStore::SetInt(Keys::TotalCoins, 10);
    PrefsStore::SetFloat(Keys::BestDistance, 1.5f);
    PrefsStore::SetString(Keys::UpdateAdsMoreTime1, "day");
    PrefsStore::EndFrame(100.0);
    EXPECT_EQ(PrefsStore::CommitCount(), 1);

    // Setting a key to the value it already has must leave nothing to commit.
    PrefsStore::SetInt(Keys::TotalCoins, 10);
    PrefsStore::SetFloat(Keys::BestDistance, 1.5f);
    PrefsStore::SetString(Keys::UpdateAdsMoreTime1, "day");
    // A hundred seconds after the last commit the interval cannot be what holds one back, so the
    // unchanged count is due to the unchanged values.
    PrefsStore::EndFrame(200.0);
    PrefsStore::Save();
    PrefsStore::OnSceneSwitch();
    EXPECT_EQ(PrefsStore::CommitCount(), 1);

    // Coins spent right after a frame commit are saved at once, not half a second later.
    PrefsStore::SetInt(Keys::MissionCoinsCount, 3);
    PrefsStore::EndFrame(300.0);
    EXPECT_EQ(PrefsStore::CommitCount(), 2);
    PrefsStore::SetInt(Keys::TotalCoins, 4);
    // Just 0.1 seconds after the commit at 300.0, so this change has to wait.
    PrefsStore::EndFrame(300.1);
    EXPECT_EQ(PrefsStore::CommitCount(), 2);
    // Save does not wait for the interval.
    PrefsStore::Save();
    EXPECT_EQ(PrefsStore::CommitCount(), 3);
    KillAndReopen();
    EXPECT_EQ(PrefsStore::GetInt(Keys::TotalCoins), 4);
}

TEST_F(PrefsStoreTest, SceneSwitchCommitsAndEmptiesTheWal) {
    PrefsStore::Open(folder_);
    PrefsStore::SetInt(Keys::MissionJumpCount, 5);
    PrefsStore::EndFrame(0.0);
    fs::path wal = DbPath().string() + "-wal";
    // In WAL mode a commit goes to the side file first and stays there until a checkpoint copies
    // it into the database.
    EXPECT_GT(fs::file_size(wal), 0u);
    PrefsStore::SetInt(Keys::MissionJumpCount, 4);
    PrefsStore::OnSceneSwitch();
    // The scene switch commits the 4 as well as running the checkpoint, and cuts the WAL to zero
    // bytes. The value must then be found after the kill.
    EXPECT_EQ(fs::file_size(wal), 0u);
    KillAndReopen();
    EXPECT_EQ(PrefsStore::GetInt(Keys::MissionJumpCount), 4);
}

// ---- Damaged and unwritable files -----------------------------------------------------------------------

struct BadFile {
    const char* name;
    // Receives the database path, in a folder that already exists, and leaves the bad file there.
    std::function<void(const fs::path& db)> make;
    bool withJournalFiles;
};

void PrintTo(const BadFile& file, std::ostream* os) {
    *os << file.name;
}

// Creates the database when there is none. sqlite3_exec runs all statements in the string and sets
// error just on failure, so a broken setup shows up as a test failure with its SQL.
void RunSql(const fs::path& db, const std::string& sql) {
    sqlite3* conn = nullptr;
    sqlite3_open(db.c_str(), &conn);
    char* error = nullptr;
    sqlite3_exec(conn, sql.c_str(), nullptr, nullptr, &error);
    EXPECT_EQ(error, nullptr) << (error ? error : "") << " in " << sql;
    sqlite3_free(error);
    sqlite3_close(conn);
}

// The layout the store accepts. Cases that build on it are foreign only through the index or
// trigger they add.
constexpr const char* kStoreTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, ival INTEGER, fval REAL, "
    "sval TEXT) WITHOUT ROWID;";
// An integer row (kind 0, value in ival). Once the file has been moved aside, this 500 must not be
// readable as the player's coins.
constexpr const char* kCoinsRow = "INSERT INTO prefs VALUES('TotalCoins', 0, 500, NULL, NULL);";

// A prefs table laid out otherwise than the store makes it: commits would add a row per key, replace
// other rows than the key's, or fail, and reads would pick any of several rows.
BadFile ForeignSchema(const char* name, std::string sql) {
    // The SQL is captured by value because the lambda runs long after this call. The name is kept
    // as a bare pointer, so it must be a literal.
    return {name, [sql](const fs::path& db) { RunSql(db, sql); }, false};
}

// Builds a real store and then overwrites its second 4096-byte page. The first page, with the
// SQLite header, stays intact, so the file still looks like a database and the damage lies deeper.
void MakeDamagedStore(const fs::path& db) {
    PrefsStore::Open(db.parent_path().string());
    // 300 rows of 100 letters are about 30 kB, enough to pass the size check of four pages below.
    for (int i = 0; i < 300; ++i) PrefsStore::SetString("key" + std::to_string(i), std::string(100, 'x'));
    PrefsStore::SetInt(Keys::TotalCoins, 500);
    // Close comes before the bytes are read, so that the rows are in the main file.
    PrefsStore::Close();
    PrefsStore::ResetForTests();
    std::string bytes = ReadBytes(db);
    ASSERT_GT(bytes.size(), 4u * 4096u);
    bytes.replace(4096, 4096, RandomBytes(4096, 7));
    WriteBytes(db, bytes);
}

class PrefsStoreBadFileTest : public PrefsStoreTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(PrefsStoreBadFileTest, IsMovedAsideAndTheStoreStartsOnDefaults) {
    fs::create_directories(folder_);
    GetParam().make(DbPath());
    const std::string wal = GetParam().withJournalFiles ? RandomBytes(5000, 2) : "";
    if (GetParam().withJournalFiles) {
        WriteBytes(DbPath().string() + "-wal", wal);
        WriteBytes(DbPath().string() + "-shm", RandomBytes(32768, 3));
    }
    // Taken after the damage and before Open, as the reference for the copy moved aside.
    const std::string original = ReadBytes(DbPath());

    long lines = Debug::LineCount();
    EXPECT_EQ(PrefsStore::Open(folder_), PrefsStore::OpenOutcome::Ready);
    // One problem gives one log line, and that line holds no newline that would split it in the
    // log.
    EXPECT_EQ(Debug::LineCount(), lines + 1) << Debug::LastLine();
    EXPECT_EQ(Debug::LastLine().find('\n'), std::string::npos) << Debug::LastLine();
    EXPECT_TRUE(PrefsStore::IsOpen());
    EXPECT_FALSE(PrefsStore::HasKey(Keys::TotalCoins));

    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(folder_)) {
        std::string name = entry.path().filename().string();
        // The journal copies share the prefix, so they are filtered out to count databases alone.
        if (name.starts_with("prefs.db.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
            aside.push_back(entry.path());
    }
    ASSERT_EQ(aside.size(), 1u);
    // A byte-for-byte match shows that opening did not first repair or alter the file in place.
    // Comparing inside EXPECT_TRUE keeps the binary out of the test log.
    EXPECT_TRUE(ReadBytes(aside.front()) == original) << "the file was changed before it was moved aside";
    if (GetParam().withJournalFiles) {
        // A WAL can hold commits the main file lacks, so it must travel with the file under a
        // matching name. For the -shm file just its presence is checked.
        EXPECT_TRUE(ReadBytes(aside.front().string() + "-wal") == wal) << "the WAL was not kept with it";
        EXPECT_TRUE(fs::exists(aside.front().string() + "-shm"));
    }

    PrefsStore::SetInt(Keys::TotalCoins, 12);
    CloseAndReopen();
    EXPECT_EQ(PrefsStore::GetInt(Keys::TotalCoins), 12);
    // A second write to the same key after a reopen must replace the row, which the count of 1
    // below confirms from outside the store.
    PrefsStore::SetInt(Keys::TotalCoins, 13);
    PrefsStore::Save();
    PrefsStore::Close();
    EXPECT_EQ(RawQuery(DbPath(), "SELECT count(*) FROM prefs WHERE key = 'TotalCoins'"), "1");
    // No further line after two more sessions' worth of work: the new file is accepted and not
    // moved aside in turn.
    EXPECT_EQ(Debug::LineCount(), lines + 1) << Debug::LastLine();
}

// Each foreign layout would break the rule of one row per key or change what is stored. With
// NOCASE, "Jump" and "jump" would be one row; with a unique index on kind, a second integer key
// would clash with the first; with a text column, the number 500 would be kept as '500'. The names
// must be valid test names, so they hold letters alone.
INSTANTIATE_TEST_SUITE_P(
    Files, PrefsStoreBadFileTest,
    ::testing::Values(
        BadFile{"RandomBytes", [](const fs::path& db) { WriteBytes(db, RandomBytes(12288, 1)); }, false},
        BadFile{"RandomBytesWithJournalFiles",
                [](const fs::path& db) { WriteBytes(db, RandomBytes(12288, 4)); }, true},
        BadFile{"DamagedPages", MakeDamagedStore, false},
        ForeignSchema("ForeignTable",
                      "CREATE TABLE prefs(name TEXT, data BLOB);"
                      "INSERT INTO prefs VALUES('TotalCoins', x'00');"),
        ForeignSchema("NoPrimaryKey",
                      "CREATE TABLE prefs(key TEXT NOT NULL, kind INTEGER NOT NULL, ival INTEGER, "
                      "fval REAL, sval TEXT);" +
                          std::string(kCoinsRow)),
        ForeignSchema("PrimaryKeyOverKeyAndKind",
                      "CREATE TABLE prefs(key TEXT NOT NULL, kind INTEGER NOT NULL, ival INTEGER, "
                      "fval REAL, sval TEXT, PRIMARY KEY(key, kind)) WITHOUT ROWID;" +
                          std::string(kCoinsRow)),
        ForeignSchema("CaseFoldedKey",
                      "CREATE TABLE prefs(key TEXT PRIMARY KEY COLLATE NOCASE NOT NULL, kind "
                      "INTEGER NOT NULL, ival INTEGER, fval REAL, sval TEXT) WITHOUT ROWID;" +
                          std::string(kCoinsRow)),
        ForeignSchema("TableWithRowIds",
                      "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                      "ival INTEGER, fval REAL, sval TEXT);" +
                          std::string(kCoinsRow)),
        ForeignSchema("UniqueIndexOnKind", std::string(kStoreTable) + kCoinsRow +
                                               "CREATE UNIQUE INDEX one_per_kind ON prefs(kind);"),
        ForeignSchema("TriggerOnInsert",
                      std::string(kStoreTable) + kCoinsRow +
                          "CREATE TABLE seen(k); CREATE TRIGGER copy AFTER INSERT ON prefs "
                          "BEGIN INSERT INTO seen VALUES(new.key); END;"),
        ForeignSchema("ViewUnderTheName",
                      "CREATE TABLE real(key TEXT, kind INTEGER, ival INTEGER, fval REAL, "
                      "sval TEXT); INSERT INTO real VALUES('TotalCoins', 0, 500, NULL, NULL);"
                      "CREATE VIEW prefs AS SELECT * FROM real;"),
        ForeignSchema("IntegerStoredAsText",
                      "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                      "ival TEXT, fval REAL, sval TEXT) WITHOUT ROWID;" +
                          std::string(kCoinsRow)),
        ForeignSchema("ExtraRequiredColumn",
                      "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                      "ival INTEGER, fval REAL, sval TEXT, note TEXT NOT NULL) WITHOUT ROWID;"
                      "INSERT INTO prefs VALUES('TotalCoins', 0, 500, NULL, NULL, '');")),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

TEST_F(PrefsStoreTest, AStoreOfTheSameLayoutSpelledOtherwiseIsKept) {
    fs::create_directories(folder_);
    // SQLite ignores case in table and column names, and the order of NOT NULL and PRIMARY KEY
    // makes no difference, so this is the store's own layout. The extra table does not touch prefs
    // and must not count against the file. A check comparing the SQL text would wrongly discard a
    // player's data here.
    RunSql(DbPath(),
           "create table PREFS (KEY text not null primary key, Kind integer not null, ival integer, "
           "fval real, sval text) without rowid;"
           "INSERT INTO prefs VALUES('TotalCoins', 0, 55, NULL, NULL); CREATE TABLE notes(x);");
    long lines = Debug::LineCount();
    EXPECT_EQ(PrefsStore::Open(folder_), PrefsStore::OpenOutcome::Ready);
    EXPECT_TRUE(PrefsStore::IsOpen());
    EXPECT_EQ(PrefsStore::GetInt(Keys::TotalCoins), 55);
    EXPECT_EQ(Debug::LineCount(), lines) << Debug::LastLine();
    PrefsStore::SetInt(Keys::TotalCoins, 56);
    CloseAndReopen();
    EXPECT_EQ(PrefsStore::GetInt(Keys::TotalCoins), 56);
}

enum class Unwritable { ParentIsAFile, FolderIsAFile, ReadOnlyFolder };

// Indexed by the enum's value, so the order must match its declaration.
const char* UnwritableText(Unwritable unwritable) {
    const char* names[] = {"ParentIsAFile", "FolderIsAFile", "ReadOnlyFolder"};
    return names[static_cast<int>(unwritable)];
}

void PrintTo(Unwritable unwritable, std::ostream* os) {
    *os << UnwritableText(unwritable);
}

class PrefsStoreUnwritableTest : public PrefsStoreTest, public ::testing::WithParamInterface<Unwritable> {};

TEST_P(PrefsStoreUnwritableTest, KeepsRunningOnMemoryAndSaysSoOnce) {
    bool expectSavedValue = false;
    switch (GetParam()) {
        case Unwritable::ParentIsAFile:
            WriteBytes(root_ / "file", "x");
            // A path below a regular file, so the folder cannot be created.
            folder_ = (root_ / "file" / "data").string();
            break;
        case Unwritable::FolderIsAFile:
            WriteBytes(folder_, "x");
            break;
        case Unwritable::ReadOnlyFolder: {
            // A normal session runs first, so that the read-only folder holds a value that can
            // still be read.
            PrefsStore::Open(folder_);
            PrefsStore::SetInt(Keys::TotalCoins, 321);
            PrefsStore::Close();
            PrefsStore::ResetForTests();
            fs::permissions(folder_, fs::perms(0555));
            std::ofstream probe(fs::path(folder_) / "probe");
            // A privileged user can write despite mode 0555, which would make this case prove
            // nothing.
            if (probe.is_open()) GTEST_SKIP() << "permissions do not stop this user from writing";
            expectSavedValue = true;
            break;
        }
    }
    long lines = Debug::LineCount();
    EXPECT_EQ(PrefsStore::Open(folder_), PrefsStore::OpenOutcome::Ready);
    EXPECT_EQ(Debug::LineCount(), lines + 1);
    // Open still reports Ready, because the game is to go on; IsOpen is what tells that nothing
    // will be stored.
    EXPECT_FALSE(PrefsStore::IsOpen());
    if (expectSavedValue) {
        // Being unable to write must not hide what was saved earlier.
        EXPECT_EQ(PrefsStore::GetInt(Keys::TotalCoins), 321);
    }

    PrefsStore::SetInt(Keys::TotalCoins, 77);
    PrefsStore::SetString(Keys::UpdateAdsMoreTime1, "today");
    // The two frame ends are a second apart, so both are due. With Save and the scene switch that
    // gives several chances to complain again, and the final line count allows none.
    PrefsStore::EndFrame(0.0);
    PrefsStore::EndFrame(1.0);
    PrefsStore::Save();
    PrefsStore::OnSceneSwitch();
    EXPECT_EQ(PrefsStore::GetInt(Keys::TotalCoins), 77);
    EXPECT_EQ(PrefsStore::GetString(Keys::UpdateAdsMoreTime1), "today");
    PrefsStore::Close();
    EXPECT_EQ(Debug::LineCount(), lines + 1) << Debug::LastLine();
}

std::string UnwritableName(const ::testing::TestParamInfo<Unwritable>& info) {
    return UnwritableText(info.param);
}

INSTANTIATE_TEST_SUITE_P(Folders, PrefsStoreUnwritableTest,
                         ::testing::Values(Unwritable::ParentIsAFile, Unwritable::FolderIsAFile,
                                           Unwritable::ReadOnlyFolder),
                         UnwritableName);

// A file size limit makes the disk refuse writes the way a full disk does. The signal such a limit raises
// is left to the store, which ignores it on open.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limited = saved_;
        // Lowers the soft limit alone, so that the destructor may raise it again without special
        // rights. The limit covers the whole process, not just the store.
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Runs on any way out of the scope, so later tests do not inherit the limit.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

private:
    rlimit saved_{};
};

// A null new action makes sigaction report the current handler without changing it.
sighandler_t Disposition(int signal) {
    struct sigaction action {};
    sigaction(signal, nullptr, &action);
    return action.sa_handler;
}

TEST_F(PrefsStoreTest, DiskErrorOnCommitKeepsValuesInMemoryAndSaysSoOnce) {
    PrefsStore::Open(folder_);
    // Else the limit below kills this test program; the child-process test shows the same for the game.
    ASSERT_EQ(Disposition(SIGXFSZ), SIG_IGN);
    PrefsStore::SetInt(Keys::TotalCoins, 10);
    PrefsStore::Save();
    long lines = Debug::LineCount();
    long commitsBefore = PrefsStore::CommitCount();

    const int keys = 24;
    long commitsWhileLimited = 0;
    {
        // Nothing may print while the limit holds: a test log redirected to a file would hit it too.
        FileSizeLimit limit(64 * 1024);
        // 24 values of 8000 bytes come to 192,000, well past the 65,536 allowed, so commits begin
        // to fail partway through.
        for (int i = 0; i < keys; ++i) {
            PrefsStore::SetString("big" + std::to_string(i),
                                  std::string(8000, static_cast<char>('a' + i % 26)));
            PrefsStore::SetInt(Keys::TotalCoins, 100 + i);
            PrefsStore::Save();
            // Twenty seconds lie between these frame times, so the half-second interval does not
            // prevent a retry.
            PrefsStore::EndFrame(i * 20.0);
        }
        commitsWhileLimited = PrefsStore::CommitCount() - commitsBefore;
    }
    // Shows that the limit did stop at least one of the 24 saves; otherwise the checks below would
    // test nothing.
    EXPECT_LT(commitsWhileLimited, keys);
    EXPECT_EQ(Debug::LineCount(), lines + 1) << Debug::LastLine();
    EXPECT_TRUE(PrefsStore::IsOpen());
    // The last round set 100 + 24 - 1 = 123, and memory has it whether or not it could be written.
    EXPECT_EQ(PrefsStore::GetInt(Keys::TotalCoins), 100 + keys - 1);

    // Once the disk takes writes again, everything kept in memory reaches the file.
    PrefsStore::Save();
    // A single commit carries everything that was waiting.
    EXPECT_EQ(PrefsStore::CommitCount(), commitsBefore + commitsWhileLimited + 1);
    KillAndReopen();
    EXPECT_EQ(PrefsStore::GetInt(Keys::TotalCoins), 100 + keys - 1);
    EXPECT_EQ(PrefsStore::GetString("big" + std::to_string(keys - 1)).size(), 8000u);
    PrefsStore::ResetForTests();
    // The reset above lets go of the store first, so the check reads the file with no other
    // connection open.
    EXPECT_EQ(IntegrityCheck(DbPath()), "ok");
}

TEST_F(PrefsStoreTest, AFileSizeLimitLeavesTheGameRunningOnMemory) {
    const int keys = 24;
    // The same kind of run in a process of its own, started with the default signal action, so it
    // shows that the store itself keeps the signal from ending the game. Stderr is captured too,
    // because the notice is counted in the output.
    ToolProcess filler("prefs_filler", {folder_, std::to_string(keys)},
                       {.fileSizeLimit = 64 * 1024, .captureStderr = true});
    const std::string output = filler.ReadToEnd();
    const int status = filler.Wait();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << DescribeStatus(status) << "\n" << output;

    int coins = 0;
    std::size_t big = 0;
    int open = 0;
    long commits = 0;
    long lines = 0;
    // Other output may come before the summary, so it is searched for and not expected at the
    // start.
    std::size_t done = output.find("done ");
    ASSERT_NE(done, std::string::npos) << output;
    ASSERT_EQ(std::sscanf(output.c_str() + done, "done coins=%d big=%zu open=%d commits=%ld lines=%ld",
                          &coins, &big, &open, &commits, &lines),
              5)
        << output;
    EXPECT_EQ(coins, 100 + keys - 1);
    EXPECT_EQ(big, 8000u);
    EXPECT_EQ(open, 1);
    EXPECT_LT(commits, keys + 1) << "the limit never stopped a commit; the run proved nothing";
    EXPECT_EQ(lines, 1);
    std::size_t notice = output.find("PrefsStore: cannot write");
    EXPECT_NE(notice, std::string::npos) << output;
    // Searching on from just behind the first notice finds a second message, if there is one.
    EXPECT_EQ(output.find("PrefsStore:", notice + 1), std::string::npos) << output;

    // The file holds the last commit that got through, whole.
    EXPECT_EQ(IntegrityCheck(DbPath()), "ok");
    PrefsStore::Open(folder_);
    EXPECT_GE(PrefsStore::GetInt("coins"), 10);
    // The file must lag behind memory: its value is from the last commit that fitted, below the
    // final 123.
    EXPECT_LT(PrefsStore::GetInt("coins"), coins);
}

// ---- One game per folder --------------------------------------------------------------------------------

TEST_F(PrefsStoreTest, AFolderHeldByAnotherLiveProcessIsLeftUntouchedUntilThatProcessDies) {
    // Gives the folder a real row, so there is something that could wrongly be read or changed
    // while it is held, and something to find again at the end.
    PrefsStore::Open(folder_);
    PrefsStore::SetInt(Keys::TotalCoins, 5);
    PrefsStore::Close();
    ToolProcess holder("prefs_holder", {folder_});
    // Waiting for this line matters: before it the holder may not have the folder yet, and the
    // Open below could win it.
    ASSERT_EQ(holder.ReadLine(), "ready");
    const FolderState before = Snapshot(folder_);
    const long lines = Debug::LineCount();

    EXPECT_EQ(PrefsStore::Open(folder_), PrefsStore::OpenOutcome::HeldByAnotherProcess);
    EXPECT_FALSE(PrefsStore::IsOpen());
    EXPECT_FALSE(PrefsStore::HasKey(Keys::TotalCoins)) << "rows were read from a folder held elsewhere";
    // The game leaves at once, but nothing on its way out may reach the other game's file.
    PrefsStore::SetInt(Keys::TotalCoins, 1);
    PrefsStore::EndFrame(0.0);
    PrefsStore::Save();
    PrefsStore::OnSceneSwitch();
    PrefsStore::Close();
    EXPECT_TRUE(Snapshot(folder_) == before) << "the folder of another game was changed";
    // Being refused is reported through the return value, not through the log.
    EXPECT_EQ(Debug::LineCount(), lines) << Debug::LastLine();

    // A killed holder leaves no stale lock.
    holder.Kill();
    // Kill returns once the child has been reaped, so its hold is already gone when Open runs.
    EXPECT_EQ(PrefsStore::Open(folder_), PrefsStore::OpenOutcome::Ready);
    EXPECT_TRUE(PrefsStore::IsOpen());
    EXPECT_EQ(PrefsStore::GetInt(Keys::TotalCoins), 5);
}

TEST_F(PrefsStoreTest, TheFolderIsHeldFromOpenUntilCloseOrTheEndOfTheProcess) {
    // Both ways of ending a session must free the folder, and the loop runs the same check for
    // each.
    const std::pair<const char*, void (*)()> releases[] = {
        {"Close", PrefsStore::Close},
        {"kill", PrefsStore::ResetForTests},
    };
    for (const auto& [name, release] : releases) {
        SCOPED_TRACE(name);
        ASSERT_EQ(PrefsStore::Open(folder_), PrefsStore::OpenOutcome::Ready);
        ToolProcess second("prefs_holder", {folder_});
        const std::string answer = second.ReadLine();
        EXPECT_EQ(answer, "held");
        // A tool that got the folder by mistake would keep running, and Wait would spend its full
        // 20 seconds on it.
        if (answer != "held") second.Kill();
        // The tool's own exit code for a folder it could not get.
        EXPECT_EQ(DescribeStatus(second.Wait()), "exited with 3");

        release();
        ToolProcess later("prefs_holder", {folder_});
        EXPECT_EQ(later.ReadLine(), "ready");
        // Frees the folder again, or the next turn's Open would be refused.
        later.Kill();
    }
}

// ---- Durability under kill ------------------------------------------------------------------------------

constexpr int kWriterPadKeys = 12;

// The writer gives every key a value derived from one frame number; returns that number, or -1 when the
// keys do not all come from the same frame.
long ConsistentFrame() {
    // No keys at all is a valid state, from a writer killed before its first commit, and counts as
    // frame 0. Other keys without "a" mean that a commit was torn.
    if (!PrefsStore::HasKey("a")) {
        bool anyKey = PrefsStore::HasKey("b") || PrefsStore::HasKey("c") || PrefsStore::HasKey("f") ||
                      PrefsStore::HasKey("s") || PrefsStore::HasKey("pad0");
        return anyKey ? -1 : 0;
    }
    // For frame 7 the keys must be 7, 7, 7, f = 3.5, s = "v7", and pads of 300 equal letters
    // followed by "7". A single key from another frame makes the result -1.
    int k = PrefsStore::GetInt("a", -1);
    bool same = PrefsStore::GetInt("b", -1) == k && PrefsStore::GetInt("c", -1) == k &&
                PrefsStore::GetFloat("f", -1.0f) == static_cast<float>(k) * 0.5f &&
                PrefsStore::GetString("s") == "v" + std::to_string(k);
    for (int i = 0; i < kWriterPadKeys; ++i) {
        std::string expected = std::string(300, static_cast<char>('a' + i)) + std::to_string(k);
        same = same && PrefsStore::GetString("pad" + std::to_string(i)) == expected;
    }
    return same ? k : -1;
}

// Both stay 0 when the writer was killed before it reported anything.
struct WriterRun {
    long lastReported = 0;
    long reports = 0;
};

// Starts the writer, kills it after the delay and collects the frame numbers it reported as committed.
WriterRun RunWriterUntilKilled(const std::string& folder, std::chrono::microseconds delay) {
    // These ends have no close-on-exec flag, so the child closes both by hand after copying one to
    // stdout.
    int fds[2] = {-1, -1};
    if (::pipe(fds) != 0) return {};
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        ::close(fds[0]);
        ::close(fds[1]);
        const char* tool = LANEHOP_TEST_TOOL_DIR "/prefs_writer";
        ::execl(tool, tool, folder.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    // The delay counts from the fork, so short ones strike while the tool is still starting.
    std::this_thread::sleep_for(delay);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // What the writer had put into the pipe outlives it. The loop ends at end of file, since the
    // child is dead and the parent closed its own write end.
    std::string out;
    char buffer[4096];
    for (ssize_t n = 0; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);

    WriterRun run;
    std::size_t start = 0;
    // Just lines ended by a newline are parsed. A report cut off by the kill, such as "12" out of
    // "123", is ignored and not taken for a smaller frame.
    for (std::size_t end = out.find('\n'); end != std::string::npos; end = out.find('\n', start)) {
        run.lastReported = std::stol(out.substr(start, end - start));
        ++run.reports;
        start = end + 1;
    }
    return run;
}

TEST_F(PrefsStoreTest, KilledWriterLeavesExactlyOneCompletedCommit) {
    const unsigned seed = std::random_device{}();
    // Printed with a failure, so the same delays can be tried again; where in the writer's work
    // they strike still varies.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> earlyKill(500, 10000);     // during start-up and the first commits
    std::uniform_int_distribution<int> laterKill(10000, 200000);  // in the middle of the frame loop
    long stored = 0;
    long reports = 0;
    // All rounds share one folder, so each writer starts from what the previous kill left behind,
    // and damage would carry into later rounds.
    for (int round = 0; round < 60; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Every fifth round uses a kill after 0.5 to 10 ms, the others after 10 to 200 ms.
        std::chrono::microseconds delay(round % 5 == 0 ? earlyKill(rng) : laterKill(rng));
        WriterRun run = RunWriterUntilKilled(folder_, delay);
        reports += run.reports;

        // Alternate who opens the killed file first, so both recover a WAL left mid-commit. A writer killed
        // before it opened the store leaves no file at all.
        bool rawFirst = round % 2 == 0;
        if (rawFirst && fs::exists(DbPath())) {
            ASSERT_EQ(IntegrityCheck(DbPath()), "ok");
        }
        PrefsStore::Open(folder_);
        ASSERT_TRUE(PrefsStore::IsOpen());
        long k = ConsistentFrame();
        // Frees the folder for the next round's writer, and for the raw check just below in odd
        // rounds.
        PrefsStore::ResetForTests();
        if (!rawFirst) {
            ASSERT_EQ(IntegrityCheck(DbPath()), "ok");
        }

        ASSERT_NE(k, -1) << "keys from different frames";
        // The stored frame may be later than the last one reported, when the kill fell between a
        // commit and its report. It may never be earlier.
        ASSERT_GE(k, run.lastReported) << "a reported commit was lost";
        ASSERT_GE(k, stored) << "the store went back in time";
        stored = k;
    }
    // Guards against a run in which the kills came before any real work, where the checks above
    // would pass without showing much.
    EXPECT_GT(reports, 100) << "the writer hardly committed; the kills proved little";
}

}  // namespace
}  // namespace lanehop
