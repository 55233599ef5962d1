// Debug: the game's plain-text log. Every line goes to stderr and, once a data folder is known,
// to lanehop.log in it. The log has no levels.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lanehop {

class Debug {
public:
    // Past this size lanehop.log becomes lanehop.log.1 (the one before that lanehop.log.2) and a new file
    // is started, so the folder keeps at most three of these.
    static constexpr std::uintmax_t kLogFileLimit = 1024 * 1024;

    // Writes one line (a newline is added). In the file the line is preceded by the local time with
    // milliseconds, "2026-12-24 05:10:03.123 ".
    static void Log(std::string_view line);

    // Opens (appending) the log file in the given folder and marks the start of a run in it with the
    // version and process id. The first lines logged before it opened follow the marker, with the time
    // they were said.
    static void OpenLogFile(const std::string& folder);
    static void CloseLogFile();
    // Drops the lines kept for a log file that will not be opened (a game that stops before it starts).
    static void ForgetEarlyLines();

    // Lets tests and a quiet headless host keep stderr clean; the file still receives lines.
    static void SetEchoToStderr(bool echo);

    // Number of lines logged since start; tests use it to see that something was (or was not) said.
    static long LineCount();
    static const std::string& LastLine();
};

}  // namespace lanehop
