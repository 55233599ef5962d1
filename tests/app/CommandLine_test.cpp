// Drives the real executable: flags, exit status and the run report.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <nlohmann/json.hpp>

namespace lanehop::test {
namespace {

namespace fs = std::filesystem;

struct Result {
    int status = -1;
    std::string out;
};

Result RunGame(const std::string& args) {
    Result r;
    const std::string cmd = std::string(LANEHOP_BINARY) + " " + args + " 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    std::size_t n = 0;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
    const int raw = pclose(p);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("lanehop-cli-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, ec);
        fs::remove_all(dir, ec);
    }
    std::string DataDir() const { return "--data-dir " + dir.string(); }
    fs::path dir;
};

TEST_F(CommandLineTest, HeadlessReportCountsFramesStepsAndGameTime) {
    Result r = RunGame("--headless --seed 7 --frames 300 --report - " + DataDir());
    ASSERT_EQ(r.status, 0);
    auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["frames"], 300);
    EXPECT_EQ(j["fixed_steps"], 500);
    EXPECT_DOUBLE_EQ(j["game_time"].get<double>(), 10.0);
    EXPECT_EQ(j["seed"], 7);
    for (const char* key : {"version", "real_time_s", "scene", "live_objects_max", "prefs_commits"}) {
        EXPECT_TRUE(j.contains(key)) << key;
    }
}

TEST_F(CommandLineTest, SecondsLimitAndReportFile) {
    const fs::path report = dir / "report.json";
    Result r = RunGame("--headless --seconds 2 --report " + report.string() + " " + DataDir());
    ASSERT_EQ(r.status, 0);
    std::ifstream in(report);
    auto j = nlohmann::json::parse(in);
    EXPECT_EQ(j["frames"], 60);
    EXPECT_TRUE(fs::exists(dir / "lanehop.log"));
}

TEST_F(CommandLineTest, BadFlagsExitWithStatusTwo) {
    for (const char* args :
         {"--no-such-flag", "--frames", "--frames -3", "--seed abc", "--frames 10 extra"}) {
        EXPECT_EQ(RunGame(args).status, 2) << args;
    }
    EXPECT_EQ(RunGame("--version").status, 0);
    EXPECT_NE(RunGame("--help").out.find("--headless"), std::string::npos);
}

TEST_F(CommandLineTest, ScriptedKeysSteerTheRunnerOfAChapterRun) {
    const fs::path script = dir / "steer.txt";
    std::ofstream(script) << "# two lane changes, one jump, once the intro is over\n"
                             "90 key right\n"
                             "100 key left\n"
                             "110 key left\n"
                             "120 key space\n";
    Result r = RunGame("--headless --chapter 2 --frames 180 --report - --script " + script.string() + " " +
                       DataDir());
    ASSERT_EQ(r.status, 0);
    auto run = nlohmann::json::parse(r.out)["runs"].at(0);
    EXPECT_EQ(run["chapter"], 2);
    EXPECT_EQ(run["lane_changes"], 3);
    EXPECT_EQ(run["jumps"], 1);
    EXPECT_GT(run["z"].get<double>(), 200.0);

    std::ofstream(dir / "bad.txt") << "10 key_down nosuchkey\n";
    EXPECT_EQ(
        RunGame("--headless --frames 5 --script " + (dir / "bad.txt").string() + " " + DataDir()).status, 2);
}

TEST_F(CommandLineTest, GarbageStoreIsMovedAsideAndTheGameStarts) {
    {
        std::ofstream junk(dir / "prefs.db", std::ios::binary);
        for (int i = 0; i < 4096; ++i) junk.put(static_cast<char>((i * 131 + 7) & 0xff));
    }
    Result r = RunGame("--headless --frames 30 " + DataDir());
    EXPECT_EQ(r.status, 0);
    int aside = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().filename().string().rfind("prefs.db.", 0) == 0 &&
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
    Result r = RunGame("--headless --frames 30 --report - --data-dir " + (blocker / "data").string());
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(nlohmann::json::parse(r.out)["frames"], 30);
}

}  // namespace
}  // namespace lanehop::test
