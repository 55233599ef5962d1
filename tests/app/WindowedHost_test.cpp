// The windowed host: the window carries the game's name, and a quit from the desktop ends the game the
// way its own quit does: the run recorded, the report written, saved progress committed and the data
// folder let go. Skips where no window can be opened.
#include <gtest/gtest.h>

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/RunReport.h"
#include "app/WindowedHost.h"
#include "platform/engine/Application.h"
#include "platform/input/InputSystem.h"
#include "support/EngineFixture.h"
#include "support/GlTestFixture.h"

namespace lanehop::test {
namespace {

namespace fs = std::filesystem;

void UseOffscreenWithoutADisplay() {
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class WindowedHostTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        LANEHOP_LSAN_DISABLE();  // the software GL driver's allocations, as in GlTestFixture
        UseOffscreenWithoutADisplay();
    }
    void TearDown() override {
        Screen::width = savedWidth;
        Screen::height = savedHeight;
        EngineFixture::TearDown();
        LANEHOP_LSAN_ENABLE();
    }
    const int savedWidth = Screen::width;
    const int savedHeight = Screen::height;
};

TEST_F(WindowedHostTest, TheWindowIsTitledWithTheGamesName) {
    InputSystem input;
    WindowedHost host(input);
    Options options;
    options.windowWidth = 270;
    options.windowHeight = 480;
    std::string error;
    if (!host.Init(options, error)) GTEST_SKIP() << error;
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(SDL_GetWindowTitle(window), "Lanehop");
    host.Shutdown();
}

// The sound device opens after the first frame: the wait holds back the second, and the report says so.
TEST_F(WindowedHostTest, WorkAfterTheFirstFrameCountsInTheSecondFramesTime) {
    InputSystem input;
    WindowedHost host(input);
    Options options;
    options.windowWidth = 64;
    options.windowHeight = 64;
    options.frames = 3;
    options.uncapped = true;
    std::string error;
    if (!host.Init(options, error)) GTEST_SKIP() << error;
    RunReport::Reset();
    host.afterFirstFrame = [] { std::this_thread::sleep_for(std::chrono::milliseconds(200)); };
    host.Run();
    host.Shutdown();
    nlohmann::json report;
    RunReport::Frames().Write(report);
    RunReport::Reset();
    EXPECT_EQ(report["startup_frames"], 3);
    EXPECT_EQ(report["startup_slowest_frame"], 2);
    EXPECT_GE(report["startup_frame_ms_max"].get<double>(), 200.0);
}

// The real game in a window, asked to quit from outside once a run is under way.
class DesktopQuitTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("lanehop-quit-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    pid_t Start(std::vector<std::string> args) const {
        args.insert(args.begin(), {LANEHOP_BINARY, "--data-dir", (dir / "data").string()});
        std::vector<char*> raw;
        for (std::string& a : args) raw.push_back(a.data());
        raw.push_back(nullptr);
        const std::string err = (dir / "err").string();
        const std::string xdg = (dir / "xdg").string();
        const bool windowed = std::find(args.begin(), args.end(), "--headless") == args.end();
        const pid_t pid = fork();
        if (pid != 0) return pid;
        const int in = open("/dev/null", O_RDONLY);
        const int out = open(err.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (in < 0 || out < 0) _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        dup2(out, 2);
        setenv("XDG_DATA_HOME", xdg.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);  // no time lost looking for a sound card
        // The software GL driver keeps a few blocks to the end; in a sanitizer build that is not
        // the game's leak, and this test is about how the game quits.
        if (windowed) setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        execv(raw[0], raw.data());
        _exit(127);
    }
    // The exit status, or nothing if the game had not ended by the deadline (it is then killed).
    static std::optional<int> Wait(pid_t pid, std::chrono::seconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        int raw = 0;
        while (waitpid(pid, &raw, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid, SIGKILL);
                waitpid(pid, &raw, 0);
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    }
    // A saved int as the game left it in prefs.db, or nothing.
    std::optional<long> SavedInt(const char* key) const {
        sqlite3* db = nullptr;
        std::optional<long> value;
        const std::string file = (dir / "data" / "prefs.db").string();
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT ival FROM prefs WHERE key = ?", -1, &stmt, nullptr) ==
                SQLITE_OK) {
                sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
                if (sqlite3_step(stmt) == SQLITE_ROW) value = sqlite3_column_int64(stmt, 0);
            }
            sqlite3_finalize(stmt);
        }
        sqlite3_close(db);
        return value;
    }

    fs::path dir;
};

// SDL turns SIGTERM into the same quit event the window's close button sends.
TEST_F(DesktopQuitTest, AQuitFromTheDesktopEndsTheGameLikeItsOwnQuit) {
    UseOffscreenWithoutADisplay();
    std::ofstream(dir / "script.txt") << "120 key space\n";
    const fs::path shot = dir / "shot.png";
    const fs::path report = dir / "report.json";
    const pid_t game =
        Start({"--chapter", "2", "--fixed-step", "--uncapped", "--window", "270x480", "--frames", "1000000",
               "--script", (dir / "script.txt").string(), "--screenshot", shot.string(), "--at-frame", "150",
               "--report", report.string()});
    // The picture of frame 150 says the jump at frame 120 is behind it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!fs::exists(shot) && std::chrono::steady_clock::now() < deadline) {
        if (waitpid(game, nullptr, WNOHANG) == game)
            GTEST_SKIP() << "no window here: " << ReadAll(dir / "err");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(fs::exists(shot)) << ReadAll(dir / "err");
    kill(game, SIGTERM);
    ASSERT_EQ(Wait(game, std::chrono::seconds(30)), 0) << ReadAll(dir / "err");

    const auto written = nlohmann::json::parse(ReadAll(report));
    EXPECT_GE(written["frames"].get<long>(), 150);
    EXPECT_LT(written["frames"].get<long>(), 1000000);
    ASSERT_EQ(written["runs"].size(), 1u) << "the run is recorded as the scene goes";
    // The frames between the picture and the quit depend on the machine's load: a jump pad further on
    // may add a jump of its own to the run's count, but the player's one jump is the missions' one.
    EXPECT_GE(written["runs"][0]["jumps"].get<int>(), 1);
    EXPECT_EQ(SavedInt("MissionJumpCount"), -1) << "the jump's counter is saved";

    const pid_t next = Start({"--headless", "--frames", "1"});
    EXPECT_EQ(Wait(next, std::chrono::seconds(30)), 0)
        << "the folder is free at once: " << ReadAll(dir / "err");
}

}  // namespace
}  // namespace lanehop::test
