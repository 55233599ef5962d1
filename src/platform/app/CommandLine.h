// CommandLine: the flags of the lanehop executable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lanehop {

struct Options {
    bool headless = false;
    std::optional<std::uint64_t> seed;
    std::string dataDir;                // empty: the default data folder
    std::optional<long> frames;         // stop after this many frames
    std::optional<double> seconds;      // stop after this much game time
    std::string report;                 // "" none, "-" stdout, else a file
    std::string script;                 // timed input for the headless host
};

class CommandLine {
public:
    enum class Outcome { Run, ExitOk, ExitError };

    // Parses argv. On ExitOk the text to print (help, version) is in message; on ExitError a
    // one-line error is in message and the process exits with status 2.
    static Outcome Parse(int argc, char** argv, Options& out, std::string& message);
};

}  // namespace lanehop
