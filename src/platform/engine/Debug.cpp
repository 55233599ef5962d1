/*
 * Logged lines are counted, remembered and optionally echoed to stderr, then appended to a file
 * or, while no file is open, held in a small buffer. Opening the file writes a start marker and
 * then empties that buffer into it. The size is checked after a line is written, so the line that
 * crosses the limit stays in the old file. The helpers ahead of the class methods use the shared
 * globals without locking, so their callers must already hold g_mutex, which is not recursive.
 */
#include "platform/engine/Debug.h"

#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

namespace lanehop {

namespace {

namespace fs = std::filesystem;

#ifdef LANEHOP_VERSION
constexpr const char* kVersion = LANEHOP_VERSION;
#else
constexpr const char* kVersion = "(version unknown)";
#endif

constexpr int kOldLogFiles = 2;

std::mutex g_mutex;
std::FILE* g_file = nullptr;
fs::path g_path;
bool g_echo = true;
long g_lines = 0;
std::string g_last;
// Lines said before the file is open (the store speaks before the log may be touched), stamped when said.
constexpr std::size_t kEarlyLinesKept = 64;
std::vector<std::string> g_early;

fs::path OldLogPath(const fs::path& path, int generation) {
    return fs::path(path.string() + "." + std::to_string(generation));
}

// lanehop.log.1 becomes .2, lanehop.log becomes .1; the oldest is overwritten.
void ShiftOldFiles(const fs::path& path) {
    std::error_code ec;
    // Counting down keeps a file from being overwritten too soon: with three generations, .2 must
    // reach .3 before .1 takes its name. Missing files only set ec, which is ignored, so a first
    // run gets through.
    for (int generation = kOldLogFiles - 1; generation >= 1; --generation)
        fs::rename(OldLogPath(path, generation), OldLogPath(path, generation + 1), ec);
    fs::rename(path, OldLogPath(path, 1), ec);
}

// Another game on the same folder may have rotated the file already; then it is only followed.
bool PathIsOurFile(std::FILE* file, const fs::path& path) {
    struct stat ours {};
    struct stat named {};
    // An open handle follows its file through a rename, so a different device or inode under the
    // name means the file was moved. A missing name also gives false.
    return ::fstat(::fileno(file), &ours) == 0 && ::stat(path.c_str(), &named) == 0 &&
           ours.st_dev == named.st_dev && ours.st_ino == named.st_ino;
}

std::uintmax_t FileSize(std::FILE* file) {
    struct stat info {};
    return ::fstat(::fileno(file), &info) == 0 ? static_cast<std::uintmax_t>(info.st_size) : 0;
}

// "e": children the game starts do not inherit the log.
std::FILE* OpenForAppend(const fs::path& path) {
    return std::fopen(path.c_str(), "ae");
}

// "YYYY-MM-DD HH:MM:SS.mmm " in place, so a line written in a running frame allocates nothing.
struct StampText {
    char text[40] = {};
    std::size_t length = 0;
    std::string_view view() const { return {text, length}; }
};

StampText Stamp() {
    using namespace std::chrono;
    auto sinceEpoch = system_clock::now().time_since_epoch();
    auto seconds = duration_cast<std::chrono::seconds>(sinceEpoch);
    // What is left after the whole seconds: 12.007 s gives 7, printed below as .007 with its
    // zeros.
    auto millis = duration_cast<milliseconds>(sinceEpoch - seconds).count();
    std::time_t whole = static_cast<std::time_t>(seconds.count());
    std::tm local{};
    ::localtime_r(&whole, &local);
    StampText stamp;
    stamp.length = std::strftime(stamp.text, sizeof stamp.text, "%Y-%m-%d %H:%M:%S", &local);
    const int added = std::snprintf(stamp.text + stamp.length, sizeof stamp.text - stamp.length, ".%03d ",
                                    static_cast<int>(millis));
    if (added > 0) stamp.length += static_cast<std::size_t>(added);
    return stamp;
}

void WriteStampedLine(std::string_view stamped) {
    std::fwrite(stamped.data(), 1, stamped.size(), g_file);
    std::fputc('\n', g_file);
}

void WriteFileLine(std::string_view line) {
    const StampText stamp = Stamp();
    std::fwrite(stamp.text, 1, stamp.length, g_file);
    std::fwrite(line.data(), 1, line.size(), g_file);
    std::fputc('\n', g_file);
    std::fflush(g_file);
}

void KeepEarlyLine(std::string_view line) {
    // The first lines win: once 64 are held, later ones are dropped, though Log still counts them.
    if (g_early.size() < kEarlyLinesKept) g_early.push_back(std::string(Stamp().view()) + std::string(line));
}

void WriteEarlyLines() {
    for (const std::string& stamped : g_early) WriteStampedLine(stamped);
    g_early.clear();
    std::fflush(g_file);
}

void RotateIfFull() {
    if (FileSize(g_file) <= Debug::kLogFileLimit) return;
    // The check needs the open handle, so it comes before the close. If another process has
    // rotated already, shifting again would push its new file to .1; reopening the name is enough.
    if (PathIsOurFile(g_file, g_path)) ShiftOldFiles(g_path);
    std::fclose(g_file);
    g_file = OpenForAppend(g_path);
}

void CloseFile() {
    if (g_file) std::fclose(g_file);
    g_file = nullptr;
}

}  // namespace

void Debug::Log(std::string_view line) {
    std::lock_guard lock(g_mutex);
    ++g_lines;
    g_last.assign(line);
    if (g_echo) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    }
    if (!g_file) {
        KeepEarlyLine(line);
        return;
    }
    WriteFileLine(line);
    RotateIfFull();
}

void Debug::OpenLogFile(const std::string& folder) {
    std::lock_guard lock(g_mutex);
    CloseFile();
    g_path = fs::path(folder) / "lanehop.log";
    // A file an older build let grow past the limit starts over too.
    std::error_code ec;
    // On an error file_size returns the largest value, which passes the comparison, so !ec keeps a
    // missing file from being shifted.
    if (fs::file_size(g_path, ec) > kLogFileLimit && !ec) ShiftOldFiles(g_path);
    g_file = OpenForAppend(g_path);
    // The early lines stay held, so a later successful open can still write them.
    if (!g_file) return;
    std::string marker =
        std::string("==== lanehop ") + kVersion + " started, pid " + std::to_string(::getpid()) + " ====";
    WriteFileLine(marker);
    WriteEarlyLines();
}

void Debug::CloseLogFile() {
    std::lock_guard lock(g_mutex);
    CloseFile();
}

void Debug::ForgetEarlyLines() {
    std::lock_guard lock(g_mutex);
    g_early.clear();
}

void Debug::SetEchoToStderr(bool echo) {
    g_echo = echo;
}
long Debug::LineCount() {
    return g_lines;
}
const std::string& Debug::LastLine() {
    return g_last;
}

}  // namespace lanehop
