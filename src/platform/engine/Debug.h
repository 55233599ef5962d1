// Debug: the game's plain-text log. Every line goes to stderr and, once a data folder is known,
// to lanehop.log in it. The log has no levels.
#pragma once

#include <string>
#include <string_view>

namespace lanehop {

class Debug {
public:
    // Writes one line (a newline is added).
    static void Log(std::string_view line);

    // Opens (appending) the log file in the given folder; lines logged before stay on stderr only.
    static void OpenLogFile(const std::string& folder);
    static void CloseLogFile();

    // Lets tests and a quiet headless host keep stderr clean; the file still receives lines.
    static void SetEchoToStderr(bool echo);

    // Number of lines logged since start; tests use it to see that something was (or was not) said.
    static long LineCount();
    static const std::string& LastLine();
};

}  // namespace lanehop
