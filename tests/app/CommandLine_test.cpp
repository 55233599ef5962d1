// Drives the real executable: flags, exit status, what it says on stderr and the run report.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/PrefsKeys.h"
#include "platform/store/PrefsStore.h"

namespace lanehop::test {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

// Runs the built game as a child process and judges it from outside: exit status, captured output,
// the JSON report and the files left in its data folder. Start forks and executes, Wait turns the
// end of the process into a number, and RunGame joins the two and fills a Result. One fixture
// gives its tests a fresh data folder and mostly runs that start. The other feeds a table of bad
// flags and expects status 2 with that folder still empty. Exit statuses lie between 0 and 255, so
// the negative values -1 and kTimedOut cannot be mistaken for one.
constexpr int kTimedOut = -2;

// status is the game's exit status, -1 if a signal ended it, or kTimedOut. out stays empty when
// the caller sent stdout to a path of its own.
struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// A file that does not exist or cannot be opened reads as an empty string, which lets a test poll
// for a log the game has not created yet.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Starts the game with its own environment: XDG_DATA_HOME points into dir, so a run that falls back on
// the default data folder still leaves the user's alone. stdout and stderr go to the given files.
pid_t Start(const Args& args, const fs::path& dir, const std::string& outPath, const std::string& errPath) {
    // argv owns the characters and raw only points into them, so argv must not grow or change once
    // raw is being filled. execv wants the list to end with a null pointer.
    std::vector<std::string> argv{LANEHOP_BINARY};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    for (std::string& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    const std::string xdg = (dir / "xdg").string();
    // The parent returns here with the child's pid; all that follows runs in the child, on its own
    // copy of the strings built above.
    const pid_t pid = fork();
    if (pid != 0) return pid;
    // Reading /dev/null gives end of file at once, so the game cannot wait for input from the
    // terminal that runs the tests.
    const int in = open("/dev/null", O_RDONLY);
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // _exit skips the exit handlers and buffered output copied from the test process, which exit
    // would run a second time. 127 is the shell's usual status for a command that could not be
    // run, and no test expects it.
    if (in < 0 || out < 0 || err < 0) _exit(127);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    // Set after the fork, so the test process keeps its own value.
    setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    execv(raw[0], raw.data());
    // Reached only when execv fails. Without it the child would return into the test and carry on
    // as a second copy of the test program.
    _exit(127);
}

// Waits for the game; one that has not ended within the time-out is killed and reported as kTimedOut.
int Wait(pid_t pid, std::chrono::seconds timeout = std::chrono::seconds(60)) {
    // The steady clock is not moved by changes to the system time, so the time-out keeps its
    // length.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int raw = 0;
    // With WNOHANG, waitpid gives 0 while the child still runs and its pid once it has ended,
    // which also fills raw.
    while (waitpid(pid, &raw, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            // This second wait blocks until the killed child is gone, so no zombie stays behind
            // and its files are no longer in use when the folder is removed.
            waitpid(pid, &raw, 0);
            return kTimedOut;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A game that exits with 2 gives 2. One that crashes has no exit status and gives -1, so it
    // fails a check for 0, 1 or 2.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// stdout and stderr are kept outside dir, so a test can check that a refused run left dir untouched.
Result RunGame(const Args& args, const fs::path& dir, const std::string& stdoutPath = "") {
    // A sibling of the data folder: for a folder ending in -Name the captures go to -Name.capture.
    const fs::path capture = dir.string() + ".capture";
    fs::create_directories(capture);
    const std::string out = stdoutPath.empty() ? (capture / "out").string() : stdoutPath;
    Result r;
    // The captures are read after Wait has returned, when the game can write nothing more to them.
    r.status = Wait(Start(args, dir, out, (capture / "err").string()));
    // A path from the caller is not read back: /dev/full, for one, yields zero bytes without end.
    if (stdoutPath.empty()) r.out = ReadAll(out);
    r.err = ReadAll(capture / "err");
    return r;
}

// The first newline must also be the last character. "a\n" passes; "", "a" and "a\nb\n" do not.
bool IsOneLine(const std::string& text) {
    return !text.empty() && text.back() == '\n' && text.find('\n') == text.size() - 1;
}

// Accepts newline and the bytes 0x20 to 0x7e. Tabs, escape characters and the bytes of non-ASCII
// text fail, so a message that echoes a bad value has to escape them.
bool AllPrintable(const std::string& text) {
    for (unsigned char c : text)
        if (c != '\n' && (c < 0x20 || c >= 0x7f)) return false;
    return true;
}

// The pid keeps test processes running side by side apart, and the name keeps tests within one
// process apart. Both the folder and its capture sibling are cleared first, since an earlier
// process with the same pid may have left them.
fs::path FreshDir(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("lanehop-cli-" + std::to_string(getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::remove_all(dir.string() + ".capture");
    fs::create_directories(dir);
    return dir;
}

// With an error code remove_all reports a failure instead of throwing, so a failed clean-up does
// not fail the test. A folder that is already gone is no error.
void RemoveDir(const fs::path& dir) {
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::remove_all(dir.string() + ".capture", ec);
}

// Parameterised tests are named like Test/FramesZero, and the slash would make a nested folder. It
// needs a running test, because current_test_info is null outside one.
std::string TestName() {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
        if (c == '/') c = '-';
    return name;
}

// Gives each test an empty data folder named after it and removes it afterwards, together with the
// captures.
class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override { dir = FreshDir(TestName()); }
    void TearDown() override { RemoveDir(dir); }
    // args is taken by value, so putting --data-dir in front leaves the caller's list as it was.
    Result Run(Args args, const std::string& stdoutPath = "") const {
        args.insert(args.begin(), {"--data-dir", dir.string()});
        return RunGame(args, dir, stdoutPath);
    }
    fs::path dir;
};

// Without a display the window cannot open: the player is told how to run the game instead of getting an
// invisible one that runs until killed.
TEST_F(CommandLineTest, NoDisplayIsOneLineAndStatusOne) {
    // SDL_VIDEODRIVER goes too, because a driver named there could open a window without a
    // display.
    const char* names[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    std::vector<std::pair<std::string, std::string>> saved;
    for (const char* name : names) {
        // The value is copied into a string before unsetenv, after which the pointer from getenv
        // may no longer be valid.
        if (const char* value = std::getenv(name)) saved.emplace_back(name, value);
        unsetenv(name);
    }
    const Result r = Run({"--frames", "5"});
    // Put back before the checks, as later tests in this process hand the same environment to
    // their games. Variables that were not set stay unset.
    for (const auto& [name, value] : saved) setenv(name.c_str(), value.c_str(), 1);

    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(IsOneLine(r.err)) << r.err;
    EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("xvfb-run"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
}

TEST_F(CommandLineTest, HeadlessReportCountsFramesStepsAndGameTime) {
    // Headless time runs at 30 frames a second with fixed steps of 0.02 s: 300 frames make 10 s,
    // and 10 / 0.02 makes 500 steps.
    Result r = Run({"--headless", "--seed", "7", "--frames", "300", "--report", "-"});
    ASSERT_EQ(r.status, 0) << r.err;
    // With --report - the report has stdout to itself; any other text there would make the parse
    // throw.
    auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["frames"], 300);
    EXPECT_GT(j["ui_draw_calls_max"], 0) << "the splash and the loading screen are widgets";
    EXPECT_EQ(j["fixed_steps"], 500);
    EXPECT_DOUBLE_EQ(j["game_time"].get<double>(), 10.0);
    EXPECT_EQ(j["seed"], 7);
    // These differ between builds, machines or runs, so just their presence is checked.
    for (const char* key : {"version", "real_time_s", "scene", "live_objects_max", "prefs_commits"}) {
        EXPECT_TRUE(j.contains(key)) << key;
    }
    // Linux gives the high-water mark; a process that ran a game holds some megabytes at least.
    EXPECT_GT(j["peak_rss_kb"].get<long>(), 1024);
}

TEST_F(CommandLineTest, SecondsLimitAndReportFile) {
    const fs::path report = dir / "report.json";
    Result r = Run({"--headless", "--seconds", "2", "--report", report.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    std::ifstream in(report);
    auto j = nlohmann::json::parse(in);
    // 2 s at 30 frames a second.
    EXPECT_EQ(j["frames"], 60);
    EXPECT_TRUE(fs::exists(dir / "lanehop.log"));
}

TEST_F(CommandLineTest, HelpNamesControlsSaveFolderScriptAndEveryFlag) {
    Result r = Run({"--help"});
    ASSERT_EQ(r.status, 0);
    for (const char* text : {"--headless",
                             "--seed",
                             "--data-dir",
                             "--frames",
                             "--seconds",
                             "--report",
                             "--chapter",
                             "--autoplay",
                             "--script",
                             "--screenshot",
                             "--at-frame",
                             "--uncapped",
                             "--fixed-step",
                             "--window",
                             "--ads none|demo",
                             "--more-apps-url URL",
                             "--version",
                             "left / right arrow",
                             "swipe up",
                             "d-pad",
                             "F11",
                             "$XDG_DATA_HOME/lanehop",
                             "~/.local/share/lanehop",
                             "key_down K",
                             "pointer_move X Y",
                             "tap X Y",
                             "swipe X1 Y1 X2 Y2 N",
                             "accel X Y Z",
                             "bottom-left",
                             "1 MiB"}) {
        EXPECT_NE(r.out.find(text), std::string::npos) << text;
    }
    // Walks the help line by line and holds each to 100 bytes, not counting the newline. If the
    // last line has no newline, find gives npos, min turns that into the size, and start then
    // passes the end and stops the loop.
    std::size_t start = 0;
    while (start < r.out.size()) {
        const std::size_t end = std::min(r.out.find('\n', start), r.out.size());
        EXPECT_LE(end - start, 100u) << r.out.substr(start, end - start);
        start = end + 1;
    }
    EXPECT_EQ(Run({"--version"}).status, 0);
}

TEST_F(CommandLineTest, ScriptedKeysSteerTheRunnerOfAChapterRun) {
    const fs::path script = dir / "steer.txt";
    // The stream is a temporary, closed at the end of this statement, so the script is complete on
    // disk before the game opens it.
    std::ofstream(script) << "# two lane changes, one jump, once the intro is over\n"
                             "90 key right\n"
                             "100 key left\n"
                             "110 key left\n"
                             "120 key space\n";
    Result r = Run(
        {"--headless", "--chapter", "2", "--frames", "180", "--report", "-", "--script", script.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    auto run = nlohmann::json::parse(r.out)["runs"].at(0);
    EXPECT_EQ(run["chapter"], 2);
    // One right and two lefts, ten frames apart, count as three changes whichever way they go.
    EXPECT_EQ(run["lane_changes"], 3);
    EXPECT_EQ(run["jumps"], 1);
    EXPECT_GT(run["z"].get<double>(), 200.0);
}

// The score distance is the HUD's: it grows by the multiplier times the time scale each thirtieth of a
// second, which is the multiplier (1, doubled at most by the pickup) per thirtieth of game time.
TEST_F(CommandLineTest, TheReportCarriesTheDistanceTheHudCounted) {
    Result r = Run({"--headless", "--chapter", "1", "--autoplay", "--seconds", "40", "--report", "-"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto run = nlohmann::json::parse(r.out)["runs"].at(0);
    const int distance = run["distance"].get<int>();
    EXPECT_GT(distance, 0);
    // A bound rather than an exact figure, since the pickups taken decide how long the multiplier
    // is doubled. A run of 10 s of game time may count at most 10 * 30 * 2 = 600.
    EXPECT_LE(distance, run["game_time"].get<double>() * 30.0 * 2.0);
}

// Values at the edges of what each flag takes, and a report file that already exists, still run.
TEST_F(CommandLineTest, ValuesAtTheBoundsRun) {
    const fs::path report = dir / "old-report.json";
    // The old text is not JSON, so the parse at the end fails if the game keeps it or appends to
    // it.
    std::ofstream(report) << "something from before, longer than nothing";
    // 18446744073709551615 is the largest unsigned 64-bit number, 0.001 s is shorter than one
    // frame, and chapters 0 and 3 are the ends of their range. The values just outside these
    // ranges are in kBadCases. Each row needs at least two entries, as the failure message prints
    // the first two.
    const Args cases[] = {
        {"--frames", "1"},
        {"--frames", "+2", "--seed", "0"},
        {"--frames", "1", "--seed", "18446744073709551615"},
        {"--seconds", "0.001"},
        {"--frames", "1", "--chapter", "0"},
        {"--frames", "1", "--chapter", "3", "--autoplay"},
        {"--frames", "3", "--report", report.string()},
        {"--frames", "1", "--ads", "none"},
        {"--frames", "1", "--ads", "demo"},
        {"--frames", "1", "--more-apps-url", "http://127.0.0.1:9/adsMore.json"},
    };
    for (const Args& args : cases) {
        Args run{"--headless"};
        run.insert(run.end(), args.begin(), args.end());
        Result r = Run(run);
        EXPECT_EQ(r.status, 0) << args[0] << " " << args[1] << ": " << r.err;
    }
    std::ifstream in(report);
    // One row alone writes this file, and it asks for 3 frames.
    EXPECT_EQ(nlohmann::json::parse(in)["frames"], 3);
}

// The demo networks load their placements a moment after start-up, which the log tells; without them
// nothing loads. A saved choice holds until the flag says otherwise.
TEST_F(CommandLineTest, TheAdsFlagWinsOverTheSavedSetting) {
    struct Case {
        const char* what;
        const char* saved;  // nullptr: nothing saved
        Args flag;
        bool demo;
    };
    // Covers no choice, each source alone, both in conflict, and a saved name that is not known,
    // which counts as no demo ads.
    const Case cases[] = {
        {"nothing chosen", nullptr, {}, false},
        {"the flag", nullptr, {"--ads", "demo"}, true},
        {"the saved setting", "demo", {}, true},
        {"the flag over the saved setting", "demo", {"--ads", "none"}, false},
        {"a saved name the game does not know", "lots", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is appended to and the setting is kept between runs, so without a new folder one
        // case would see the lines and the choice of the case before.
        RemoveDir(dir);
        fs::create_directories(dir);
        if (c.saved) {
            ASSERT_EQ(PrefsStore::Open(dir.string()), PrefsStore::OpenOutcome::Ready);
            PrefsStore::SetString(PrefsKeys::Ads, c.saved);
            // Closed before the run, so the test process no longer has the store open when the
            // game starts on the same folder.
            PrefsStore::Close();
        }
        // 90 frames are 3 s of game time, which leaves the demo networks time to log their loads.
        Args args{"--headless", "--frames", "90", "--report", "-"};
        args.insert(args.end(), c.flag.begin(), c.flag.end());
        const Result r = Run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string log = ReadAll(dir / "lanehop.log");
        EXPECT_EQ(log.find("Ad Loaded: ") != std::string::npos, c.demo) << log;
        // The complaint in the log is expected for the unknown name and must be absent in the
        // other cases.
        const bool unknown = c.saved && std::string(c.saved) == "lots";
        EXPECT_EQ(log.find("'lots', neither none nor demo") != std::string::npos, unknown);
        // Every placement is counted; without a network none can be shown.
        const auto shown = nlohmann::json::parse(r.out)["ads_shown"];
        for (const char* placement : {"banner", "interstitial", "rewarded", "video", "rewarded_video"}) {
            // Stops the test before at would throw on a missing key. With the demo networks on,
            // the number shown is left open.
            ASSERT_TRUE(shown.contains(placement)) << placement;
            if (!c.demo) {
                EXPECT_EQ(shown.at(placement), 0) << placement;
            }
        }
    }
}

// The report lists the scenes in the order they came: the built-in player starts where a player
// does, unless a chapter sends it straight into a run.
TEST_F(CommandLineTest, TheReportListsTheScenesInOrder) {
    const struct {
        Args args;
        std::vector<std::string> scenes;
    } cases[] = {
        {{"--autoplay"}, {"Launch", "Loading", "GameScene"}},
        {{"--autoplay", "--chapter", "1"}, {"GameScene"}},
        {{}, {"Launch", "Loading", "GameScene"}},
    };
    // 20 s of game time, 600 frames, have to be enough for the slowest way in, through Launch and
    // Loading.
    for (const auto& c : cases) {
        RemoveDir(dir);
        fs::create_directories(dir);
        Args args{"--headless", "--seconds", "20", "--report", "-"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Result r = Run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto report = nlohmann::json::parse(r.out);
        EXPECT_EQ(report["scenes"].get<std::vector<std::string>>(), c.scenes)
            << (c.args.empty() ? "no flags" : c.args.back());
        // The start-up and frame figures are there for every start; only the built-in player gets to a run.
        EXPECT_GT(report["first_frame_ms"].get<double>(), 0.0);
        // A menu that never became ready is reported as -1, so this also demands that it did, even
        // when a chapter skips the first scenes.
        EXPECT_GE(report["menu_ready_ms"].get<double>(), report["first_frame_ms"].get<double>());
        // The rows with flags all have --autoplay. Without it the game reaches GameScene too, but
        // no run begins, so the count must be 0.
        EXPECT_EQ(report["running_frames"].get<long>() > 0, !c.args.empty());
        EXPECT_LE(report["frame_ms_p50"].get<double>(), report["frame_ms_p99"].get<double>());
        EXPECT_LE(report["frame_ms_p99"].get<double>(), report["frame_ms_max"].get<double>());
    }
}

TEST_F(CommandLineTest, GarbageStoreIsMovedAsideAndTheGameStarts) {
    {
        // The inner block closes the file before the game starts. The bytes follow a fixed rule,
        // 7, 138, 13 and so on, so each test run meets the same garbage.
        std::ofstream junk(dir / "prefs.db", std::ios::binary);
        for (int i = 0; i < 4096; ++i) junk.put(static_cast<char>((i * 131 + 7) & 0xff));
    }
    Result r = Run({"--headless", "--frames", "30"});
    EXPECT_EQ(r.status, 0);
    int aside = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        // rfind from position 0 tests for a prefix. Side files ending in -wal or -shm may be moved
        // along with the store and are left out, so the count is of the store itself: it must be
        // set aside exactly once.
        if (e.path().filename().string().rfind("prefs.db.corrupt", 0) == 0 &&
            e.path().filename().string().find("-wal") == std::string::npos &&
            e.path().filename().string().find("-shm") == std::string::npos)
            ++aside;
    }
    EXPECT_EQ(aside, 1);
}

TEST_F(CommandLineTest, UnwritableDataFolderKeepsTheGameRunning) {
    // A data folder below a regular file can never be created, even by root.
    const fs::path blocker = dir / "file";
    std::ofstream(blocker) << "x";
    // Calls RunGame directly, because Run would add a second --data-dir.
    Result r = RunGame(
        {"--headless", "--frames", "30", "--report", "-", "--data-dir", (blocker / "data").string()}, dir);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(nlohmann::json::parse(r.out)["frames"], 30);
}

// A full disk shows only when the report is flushed: one line and status 1, for a file and for stdout.
TEST_F(CommandLineTest, ReportOnAFullDiskExitsOneWithOneLine) {
    // /dev/full can be opened, but writing to it fails for lack of space. The flag is therefore
    // accepted and the game runs, which is why the status is 1 and not the 2 of a refused flag.
    Result file = Run({"--headless", "--frames", "5", "--report", "/dev/full"});
    EXPECT_EQ(file.status, 1);
    EXPECT_TRUE(IsOneLine(file.err)) << file.err;
    EXPECT_NE(file.err.find("lanehop: could not write the report to /dev/full"), std::string::npos)
        << file.err;

    // Here the report goes to stdout, which Start has connected to /dev/full.
    Result out = Run({"--headless", "--frames", "5", "--report", "-"}, "/dev/full");
    EXPECT_EQ(out.status, 1);
    EXPECT_TRUE(IsOneLine(out.err)) << out.err;
    EXPECT_NE(out.err.find("could not write the report to standard output"), std::string::npos) << out.err;
}

// A second game on a folder in use stops at once and leaves the first one, its log and the report alone.
TEST_F(CommandLineTest, SecondInstanceOnTheSameDataFolderExitsOne) {
    const fs::path capture = dir.string() + ".capture";
    fs::create_directories(capture);
    const auto startFirst = [&] {
        // The frame count is far beyond what the test waits for; the game is ended by the kill at
        // the bottom. Its output has files of its own, since RunGame writes to out and err in the
        // same folder.
        return Start({"--headless", "--frames", "100000000", "--data-dir", dir.string()}, dir,
                     (capture / "first-out").string(), (capture / "first-err").string());
    };
    pid_t first = startFirst();
    const fs::path report = capture / "second-report.json";
    const fs::path log = dir / "lanehop.log";
    // The first game marks its start in the log only once it holds the folder.
    const std::string firstMarker = " started, pid " + std::to_string(first) + " ";
    // Running out of time here is not a failure yet; the loop below still retries and the checks
    // after it decide.
    const auto held = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (ReadAll(log).find(firstMarker) == std::string::npos && std::chrono::steady_clock::now() < held)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Result second;
    std::string logBefore;
    // The first game takes the folder a moment after it starts; until then a second one simply runs, and
    // one that got there first makes the first stop, which then starts again.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Anything but 0 means the first game has ended, and this call has also collected it, so a
        // new one can take its place.
        if (waitpid(first, nullptr, WNOHANG) != 0) first = startFirst();
        // An attempt that got through has written a report. Removing it makes the later check
        // speak of the last attempt alone.
        fs::remove(report);
        // Read right before the second game starts, so that whatever is added afterwards falls
        // into the comparison.
        logBefore = ReadAll(log);
        second = Run({"--headless", "--frames", "1", "--report", report.string()});
    } while (second.status == 0 && std::chrono::steady_clock::now() < deadline);

    EXPECT_EQ(second.status, 1);
    EXPECT_EQ(second.err, "lanehop: the game is already running with the data folder " + dir.string() + "\n");
    EXPECT_FALSE(fs::exists(report));
    const std::string logAfter = ReadAll(log);
    // The first game may go on logging meanwhile, so the two texts need not be equal: the old one
    // must be an unchanged prefix, and the number of start lines must stay the same.
    EXPECT_EQ(logAfter.substr(0, logBefore.size()), logBefore) << "the log is appended to, never rewritten";
    const auto starts = [](const std::string& text) {
        std::size_t n = 0;
        for (auto at = text.find(" started, pid "); at != std::string::npos;
             at = text.find(" started, pid ", at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(starts(logAfter), starts(logBefore)) << "the refused game writes nothing to the log";
    // 0 from waitpid means the child has not ended.
    EXPECT_EQ(waitpid(first, nullptr, WNOHANG), 0) << "the first game still runs";
    kill(first, SIGKILL);
    // Collects the killed game before TearDown removes the folder it was using.
    waitpid(first, nullptr, 0);
}

// Every refused value: one line on stderr, status 2, and nothing touched: no data folder (given or
// default), no log, no report or screenshot file.
struct BadCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters,
    // digits or underscores.
    const char* name;
    Args args;  // {dir}: a fresh empty folder; {fixtures}: the scripts made for these cases
    // A part of the expected message, not necessarily the whole line.
    const char* says;
};

// GoogleTest finds this by its argument type and uses it to print a parameter; otherwise it would
// dump the raw bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

// Many rows sit just outside a range: 1000000001 frames, chapter 4, a seed one above the largest
// 64-bit number. Others pair flags that contradict each other, such as frame 50 of 10.
// FramesWithANewline checks that a newline in a value comes back as the four characters \x0a,
// which keeps the message on one line. A new row needs the flag, its value and a piece of the
// message that no other refusal would give.
const BadCase kBadCases[] = {
    {"FramesZero",
     {"--frames", "0"},
     "lanehop: --frames must be a whole number from 1 to 1000000000, not '0'"},
    {"FramesNotANumber", {"--frames", "abc"}, "lanehop: --frames: 'abc' is not a number"},
    {"FramesFraction", {"--frames", "2.5"}, "--frames must be a whole number from 1 to 1000000000"},
    {"FramesNegative", {"--frames", "-3"}, "--frames must be a whole number from 1 to 1000000000, not '-3'"},
    {"FramesTooMany", {"--frames", "1000000001"}, "--frames must be a whole number from 1 to 1000000000"},
    {"FramesHuge",
     {"--frames", std::string(400, '9')},
     "--frames must be a whole number from 1 to 1000000000"},
    {"FramesValueMissing", {"--headless", "--frames"}, "--frames"},
    {"FramesWithANewline", {"--frames", "1\n2"}, "--frames: '1\\x0a2' is not a number"},
    {"SecondsNan", {"--headless", "--seconds", "nan"}, "--seconds must be a number of seconds above 0"},
    {"SecondsInf", {"--headless", "--seconds", "inf"}, "--seconds must be a number of seconds above 0"},
    {"SecondsNegativeInf", {"--headless", "--seconds=-inf"}, "--seconds must be a number of seconds above 0"},
    {"SecondsNegative", {"--headless", "--seconds", "-1"}, "--seconds must be a number of seconds above 0"},
    {"SecondsZero", {"--headless", "--seconds", "0"}, "--seconds must be a number of seconds above 0"},
    {"SecondsTooLong", {"--headless", "--seconds", "1e8"}, "at most 10000000, not '1e8'"},
    {"SecondsNotANumber", {"--seconds", "soon"}, "--seconds: 'soon' is not a number"},
    {"SeedNegative",
     {"--seed", "-5"},
     "--seed must be a whole number from 0 to 18446744073709551615, not '-5'"},
    {"SeedBeyondItsType", {"--seed", "18446744073709551616"}, "--seed must be a whole number from 0 to"},
    {"SeedNotANumber", {"--seed", "abc"}, "--seed: 'abc' is not a number"},
    {"ChapterFour", {"--chapter", "4"}, "--chapter must be a whole number from 0 to 3, not '4'"},
    {"ChapterNegative", {"--chapter", "-1"}, "--chapter must be a whole number from 0 to 3"},
    {"AtFrameZero",
     {"--screenshot", "{dir}/shot.png", "--at-frame", "0"},
     "--at-frame must be a whole number"},
    {"AtFrameWithoutScreenshot", {"--at-frame", "5"}, "--at-frame only says which frame --screenshot saves"},
    {"AtFrameAfterTheLastFrame",
     {"--screenshot", "{dir}/shot.png", "--at-frame", "50", "--frames", "10"},
     "--at-frame 50 comes after the last frame (--frames 10)"},
    {"WindowNotASize",
     {"--window", "wide"},
     "--window must be WIDTHxHEIGHT in pixels, each 160 to 8192, like 540x960, not 'wide'"},
    {"WindowOneSide", {"--window", "540"}, "--window must be WIDTHxHEIGHT"},
    {"WindowTooSmall", {"--window", "100x960"}, "--window must be WIDTHxHEIGHT"},
    {"WindowTooLarge", {"--window", "540x9000"}, "--window must be WIDTHxHEIGHT"},
    {"WindowNegative", {"--window", "-540x960"}, "--window must be WIDTHxHEIGHT"},
    {"WindowHeadless", {"--headless", "--window", "540x960"}, "--headless opens none"},
    {"AdsUnknown", {"--ads", "real"}, "lanehop: --ads must be none or demo, not 'real'"},
    {"AdsEmpty", {"--ads", ""}, "lanehop: --ads must be none or demo, not ''"},
    {"MoreAppsFile",
     {"--more-apps-url", "file:///etc/passwd"},
     "lanehop: --more-apps-url must be an http:// or https:// address, not 'file:///etc/passwd'"},
    {"MoreAppsSpace",
     {"--more-apps-url", "http://a b/list.json"},
     "lanehop: --more-apps-url must be an http:// or https:// address, not 'http://a b/list.json'"},
    {"MoreAppsEmpty",
     {"--more-apps-url", ""},
     "lanehop: --more-apps-url must be an http:// or https:// address, not ''"},
    {"AdsValueMissing", {"--headless", "--ads"}, "--ads"},
    {"DataDirEmpty", {"--data-dir", ""}, "lanehop: --data-dir needs a folder name"},
    {"ReportEmpty", {"--report", ""}, "lanehop: --report needs a file name, or - for standard output"},
    {"ReportFolderMissing", {"--report", "{dir}/missing/report.json"}, "--report: cannot write to"},
    {"ReportIsAFolder", {"--report", "{dir}"}, "--report: cannot write to"},
    {"ReportBelowAFile", {"--report", "{fixtures}/unknown-key.txt/report.json"}, "--report: cannot write to"},
    {"ScreenshotEmpty", {"--screenshot", ""}, "lanehop: --screenshot needs a file name"},
    {"ScreenshotHeadless", {"--headless", "--screenshot", "{dir}/shot.png"}, "--headless draws no pixels"},
    {"CaptureWithoutDevTools",
     {"--capture"},
     "lanehop: --capture is one of the developer's tools; give --dev-tools too"},
    {"CaptureHeadless", {"--headless", "--dev-tools", "--capture"}, "--headless draws no pixels"},
    {"ScreenshotFolderMissing", {"--screenshot", "{dir}/missing/shot.png"}, "--screenshot: cannot write to"},
    {"ScreenshotIsAFolder", {"--screenshot", "{dir}"}, "--screenshot: cannot write to"},
    {"ScreenshotBelowAFile", {"--screenshot", "{fixtures}/unknown-key.txt/shot.png"}, "cannot write to"},
    {"ScriptEmpty", {"--script", ""}, "lanehop: --script needs a file name"},
    {"ScriptMissing", {"--script", "{dir}/missing.txt"}, "cannot open the input script"},
    {"ScriptIsAFolder", {"--script", "{dir}"}, "the input script must be a regular file, not a folder"},
    {"ScriptIsDevZero", {"--script", "/dev/zero"}, "the input script must be a regular file, not a device"},
    {"ScriptIsAFifo", {"--script", "{fixtures}/fifo"}, "the input script must be a regular file, not a pipe"},
    {"ScriptOverTheSizeCap", {"--script", "{fixtures}/big.txt"}, "the input script is larger than 1 MiB"},
    {"ScriptOverTheEventCap", {"--script", "{fixtures}/swipes.txt"}, "swipes.txt:100: the script grows past"},
    {"ScriptBinary", {"--script", "{fixtures}/binary.bin"}, "binary.bin:1: the frame must be"},
    {"ScriptBadLineSaidOnce",
     {"--script", "{fixtures}/unknown-key.txt"},
     "unknown-key.txt:2: unknown key 'jmp'"},
    {"ScriptAndReportLeaveNoReport",
     {"--report", "{dir}/report.json", "--script", "{fixtures}/unknown-key.txt"},
     "unknown key"},
    {"UnknownFlag", {"--no-such-flag"}, "--no-such-flag"},
    {"ExtraArgument", {"--frames", "10", "extra"}, "extra"},
};

// Runs one row of kBadCases per test. The fixtures folder is made once and shared, so a refused
// run must not change it; dir is new for each row and has to stay empty.
class RefusedFlagsTest : public ::testing::TestWithParam<BadCase> {
protected:
    static void SetUpTestSuite() {
        // A fixed name, because no test is running yet and TestName would have none to read.
        fixtures = new fs::path(FreshDir("fixtures"));
        // 1048576 characters and a newline, one byte above 1 MiB. The line starts with #, which
        // marks a comment in a script, so the size is all that can be refused.
        std::ofstream(*fixtures / "big.txt") << std::string(1024 * 1024, '#') << "\n";
        std::ofstream swipes(*fixtures / "swipes.txt");
        for (int line = 1; line <= 200; ++line) swipes << line << " swipe 0 0 500 900 10000\n";
        std::ofstream binary(*fixtures / "binary.bin", std::ios::binary);
        // Split after \x7f because a hex escape takes in all hex digits that follow, and the E
        // would become part of it.
        binary << "\x7f"
                  "ELF\x02\x01\x01"
               << std::string(8, '\0') << "\x1b[31m\xff\xfe";
        for (int i = 0; i < 256; ++i) binary.put(static_cast<char>(i));
        std::ofstream(*fixtures / "unknown-key.txt") << "1 key space\n2 key jmp\n";
        // Opening a pipe for reading blocks until someone writes to it. A game that opened it
        // before checking its kind would hang until Wait gives up.
        mkfifo((*fixtures / "fifo").c_str(), 0600);
    }
    static void TearDownTestSuite() {
        RemoveDir(*fixtures);
        delete fixtures;
    }
    void SetUp() override { dir = FreshDir(TestName()); }
    void TearDown() override { RemoveDir(dir); }

    // Fills in the placeholders, so {dir}/shot.png becomes a path in this test's folder, and adds
    // a data folder unless the row brings its own, as DataDirEmpty does.
    Args Expand(const Args& args) const {
        Args out;
        bool hasDataDir = false;
        const std::pair<std::string, std::string> names[] = {{"{dir}", dir.string()},
                                                             {"{fixtures}", fixtures->string()}};
        for (std::string a : args) {
            // a is a copy, so the shared table keeps its placeholders. One occurrence of each
            // placeholder is replaced per argument.
            for (const auto& [name, value] : names)
                if (auto at = a.find(name); at != std::string::npos) a.replace(at, name.size(), value);
            hasDataDir = hasDataDir || a == "--data-dir";
            out.push_back(a);
        }
        // The folder named here does not exist yet. If the game created it before refusing, dir
        // would no longer be empty and the test would notice.
        if (!hasDataDir) out.insert(out.begin(), {"--data-dir", (dir / "data").string()});
        return out;
    }

    // Static because the suite's set-up and tear-down are static; a pointer, so that the folder is
    // made when the suite starts and not when the program loads.
    static fs::path* fixtures;
    fs::path dir;
};
fs::path* RefusedFlagsTest::fixtures = nullptr;

TEST_P(RefusedFlagsTest, SaysOneLineAndExitsTwoBeforeAnythingRuns) {
    const BadCase& c = GetParam();
    Result r = RunGame(Expand(c.args), dir);
    // 2 stands for refused flags; a failure met after the flags were accepted gives 1.
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(IsOneLine(r.err)) << r.err;
    // Position 0 makes this a test for the prefix, and IsOneLine has already shown that nothing
    // follows the one message.
    EXPECT_EQ(r.err.rfind("lanehop: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_TRUE(AllPrintable(r.err)) << r.err;
    EXPECT_EQ(r.out, "");
    // The captures lie beside dir, not in it, so whatever is found here came from the game.
    EXPECT_TRUE(fs::is_empty(dir)) << "no data folder, log, report or screenshot was made";
}

// ValuesIn copies the table while the program's globals are set up. That works because kBadCases
// is defined earlier in this same file and is therefore filled first.
INSTANTIATE_TEST_SUITE_P(CommandLine, RefusedFlagsTest, ::testing::ValuesIn(kBadCases),
                         [](const ::testing::TestParamInfo<BadCase>& info) { return info.param.name; });

}  // namespace
}  // namespace lanehop::test
