/*
 * Drives the static Debug log against real files in a temporary folder and reads them back as
 * text. Each test opens the log there, writes lines, and checks the files on disk: run markers,
 * local time stamps, and the move of a full log to numbered older files. The logger's state
 * belongs to the whole process, so the fixture turns off the stderr echo before a test and closes
 * the file and turns the echo on again afterwards. Lines pass through Body, which strips the
 * stamp, before their text is compared.
 */
#include "platform/engine/Debug.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace lanehop {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> ReadLines(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The text after the time stamp, or the whole line marked as unstamped.
std::string Body(const std::string& line) {
    // Static, so the pattern is compiled once for the thousands of lines read back. A line without
    // a stamp keeps its text behind a prefix, so comparisons fail with a readable message.
    static const std::regex stamped(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3} (.*))");
    std::smatch match;
    return std::regex_match(line, match, stamped) ? match[1].str() : "(no stamp) " + line;
}

class DebugLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetEchoToStderr(false);
        Debug::ForgetEarlyLines();
        std::random_device seed;
        // Process id plus a random number keeps test runs that happen side by side out of each
        // other's folders.
        dir_ = fs::temp_directory_path() /
               ("lanehop-log-" + std::to_string(::getpid()) + "-" + std::to_string(seed()));
        fs::create_directories(dir_);
    }

    void TearDown() override {
        // The log must be closed before its folder is removed, or the logger would keep an open
        // file there into the next test.
        Debug::CloseLogFile();
        Debug::SetEchoToStderr(true);
        std::error_code ec;
        // The error_code overload reports a failed removal instead of throwing out of the
        // tear-down.
        fs::remove_all(dir_, ec);
    }

    // Generation 0 is the file being written; a higher number means an older file.
    fs::path Log(int generation = 0) const {
        return dir_ / (generation == 0 ? "lanehop.log" : "lanehop.log." + std::to_string(generation));
    }

    // Numbered lines of about a kilobyte each in the file.
    static void LogNumbered(int from, int to) {
        // A 24-character stamp, the number, a space, 990 letters and a newline come to 1017 bytes
        // for a one-digit number and 1021 for five digits, so a line stays under 1024. The range
        // excludes `to`.
        const std::string padding(990, 'x');
        for (int i = from; i < to; ++i) Debug::Log(std::to_string(i) + " " + padding);
    }

    fs::path dir_;
};

TEST_F(DebugLogTest, EachRunIsMarkedAndEachLineCarriesTheLocalTime) {
    const std::time_t before = std::time(nullptr);
    // Both runs open the same folder, so the second one must append: two markers and two lines
    // make four.
    for (const char* line : {"first run", "second run"}) {
        Debug::OpenLogFile(dir_.string());
        Debug::Log(line);
        Debug::CloseLogFile();
    }
    const std::time_t after = std::time(nullptr);

    const std::vector<std::string> lines = ReadLines(Log());
    const std::string marker = std::string("==== lanehop ") + LANEHOP_VERSION + " started, pid " +
                               std::to_string(::getpid()) + " ====";
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(Body(lines[0]), marker);
    EXPECT_EQ(Body(lines[1]), "first run");
    EXPECT_EQ(Body(lines[2]), marker);
    EXPECT_EQ(Body(lines[3]), "second run");
    for (const std::string& line : lines) {
        std::tm local{};
        std::istringstream(line) >> std::get_time(&local, "%Y-%m-%d %H:%M:%S");
        // get_time does not fill in daylight saving; -1 makes mktime work it out for that date,
        // otherwise summer stamps could come out an hour off.
        local.tm_isdst = -1;
        const std::time_t stamped = std::mktime(&local);
        // Stamps are cut to whole seconds here, and the extra second on both sides allows for
        // clocks that round differently.
        EXPECT_GE(stamped, before - 1) << line;
        EXPECT_LE(stamped, after + 1) << line;
    }
}

TEST_F(DebugLogTest, StderrGetsTheBareLineAndNoMarker) {
    // Echo and capture are both on before the log opens, so a marker sent to stderr would be
    // caught.
    Debug::SetEchoToStderr(true);
    ::testing::internal::CaptureStderr();
    Debug::OpenLogFile(dir_.string());
    // Taken after opening, so the difference counts the one logged line whatever opening does to
    // the counter.
    const long count = Debug::LineCount();
    Debug::Log("plain words");
    const std::string echoed = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(echoed, "plain words\n");
    EXPECT_EQ(Debug::LineCount(), count + 1);
    EXPECT_EQ(Debug::LastLine(), "plain words");
}

TEST_F(DebugLogTest, AFullLogMovesToOldFilesKeepingTwoAndNoLineIsLost) {
    Debug::OpenLogFile(dir_.string());
    // Enough lines for about three and a half files. Three are kept, so the oldest must have been
    // dropped, and with it the marker written at open.
    const int lines = static_cast<int>(3.5 * Debug::kLogFileLimit / 1024);
    LogNumbered(0, lines);

    EXPECT_FALSE(fs::exists(Log(3)));
    std::vector<std::string> kept;
    // Oldest file first, so the collected lines are in the order they were logged.
    for (int generation : {2, 1, 0}) {
        SCOPED_TRACE(Log(generation).filename().string());
        ASSERT_TRUE(fs::exists(Log(generation)));
        // A file may pass the limit by the line that fills it, which is less than 1024 bytes.
        EXPECT_LE(fs::file_size(Log(generation)), Debug::kLogFileLimit + 1024);
        for (const std::string& line : ReadLines(Log(generation))) kept.push_back(Body(line));
    }
    // The oldest lines went with the file before the oldest kept one; the rest follow on without a gap.
    ASSERT_FALSE(kept.empty());
    const int first = std::atoi(kept.front().c_str());
    // atoi gives 0 for text without a leading number, so this also fails if a marker or an
    // unstamped line comes first.
    EXPECT_GT(first, 0);
    ASSERT_EQ(kept.size(), static_cast<std::size_t>(lines - first));
    // Consecutive numbers across the file borders show that no line was lost or doubled during a
    // move.
    for (std::size_t i = 0; i < kept.size(); ++i)
        ASSERT_EQ(kept[i].substr(0, kept[i].find(' ')), std::to_string(first + static_cast<int>(i)))
            << kept[i];
}

TEST_F(DebugLogTest, ALogLeftPastTheLimitStartsOverAtOpen) {
    const std::string old(Debug::kLogFileLimit + 10, 'o');
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete before the log opens.
    std::ofstream(Log(), std::ios::binary) << old;
    Debug::OpenLogFile(dir_.string());
    Debug::Log("after");
    EXPECT_EQ(fs::file_size(Log(1)), old.size());
    const std::vector<std::string> lines = ReadLines(Log());
    // The new file holds the run marker and the one line; the oversized text moved away whole.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Body(lines[1]), "after");
}

// Two games on one folder share the log; the one that rotates second must not push the other's new
// file away.
TEST_F(DebugLogTest, ALogRotatedByAnotherProcessIsFollowedNotRotatedAgain) {
    Debug::OpenLogFile(dir_.string());
    // Renaming the file and putting a new one in its place plays the part of the other process. On
    // POSIX an open file follows its rename, so this logger goes on writing to lanehop.log.1.
    fs::rename(Log(), Log(1));
    std::ofstream(Log()) << "other game\n";
    // At 1017 bytes or more a line, this is enough to pass the limit and make the logger deal with
    // the full file.
    LogNumbered(0, static_cast<int>(Debug::kLogFileLimit / 1000) + 10);
    Debug::Log("next");

    EXPECT_FALSE(fs::exists(Log(2)));
    EXPECT_GT(fs::file_size(Log(1)), Debug::kLogFileLimit);
    const std::vector<std::string> lines = ReadLines(Log());
    ASSERT_FALSE(lines.empty());
    // The other game's line is still first, so the logger appended to the new file instead of
    // replacing it.
    EXPECT_EQ(lines.front(), "other game");
    EXPECT_EQ(Body(lines.back()), "next");
}

}  // namespace
}  // namespace lanehop
