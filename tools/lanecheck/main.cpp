// lanecheck: checks that the runner can get through every block and obstacle group of the track.
#include <charconv>
#include <iostream>
#include <string>
#include <string_view>

#include "LaneChecker.h"
#include "RunnerTuning.h"

namespace {

constexpr const char* kUsage =
    "usage: lanecheck [--fillings N] [--seed S] [--template PATH]\n"
    "\n"
    "Builds every block and obstacle group template N times, each filling seeded with S + i, and\n"
    "searches each distinct layout for a way through with the runner's lane changes, jumps and rolls,\n"
    "at the slowest and top run speed and at both of the runner's gravities, from every lane.\n"
    "Prints each template and every layout it could not pass, with its seed.\n"
    "\n"
    "  --fillings N     random fillings per template (default 10000)\n"
    "  --seed S         seed of the first filling (default 1)\n"
    "  --template PATH  check one template, e.g. Blocks/World1/Block3 or EndTest/Group2\n"
    "  --help           this text\n"
    "\n"
    "Exit status: 0 when every layout passes, 1 when one does not, 2 on a usage error.\n";

// Succeeds only when the whole text is one number in T's range. A false return can still leave out
// changed: "12x" stores 12 first, so callers must drop the result.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars stops at the first character it can't use. For "12x" ec is clear but end points
    // at the x, so the second test rejects it; empty or out-of-range text sets ec.
    return ec == std::errc() && end == text.data() + text.size();
}

// 0: parsed; 1: help shown; 2: usage error.
int Parse(int argc, char** argv, lanehop::LaneChecker::Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 1;
        }
        const bool valued = arg == "--fillings" || arg == "--seed" || arg == "--template";
        // An unknown option is reported as such even when it comes last; a known one in last place
        // has no value to read.
        if (!valued || i + 1 >= argc) {
            std::cerr << "lanecheck: " << (valued ? "missing value for " : "unknown option ") << arg << "\n"
                      << kUsage;
            return 2;
        }
        // Advancing i here keeps the loop from reading the value as an option. Whatever follows is
        // taken, so "--template --help" makes "--help" the path. A repeated option overwrites the
        // earlier value.
        const std::string_view value = argv[++i];
        bool ok = true;
        if (arg == "--fillings") ok = ParseNumber(value, options.fillings) && options.fillings > 0;
        if (arg == "--seed") ok = ParseNumber(value, options.seed);
        if (arg == "--template") options.templatePath = value;
        if (!ok) {
            std::cerr << "lanecheck: bad value for " << arg << ": " << value << "\n";
            return 2;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    lanehop::LaneChecker::Options options;
    // Parse's 1 means help was shown, which becomes exit status 0, because 1 is kept for a layout
    // that fails.
    if (const int parsed = Parse(argc, argv, options); parsed != 0) return parsed == 1 ? 0 : 2;
    std::string error;
    const lanehop::RunnerTuning tuning = lanehop::RunnerTuning::FromGameScene(error);
    if (!error.empty()) {
        std::cerr << "lanecheck: " << error << "\n";
        return 2;
    }
    // The returns above come before this call, so they have no world to release.
    lanehop::LaneChecker::PrepareWorld();
    lanehop::LaneChecker checker(tuning);
    const int status = checker.Run(options, std::cout);
    lanehop::LaneChecker::ReleaseWorld();
    return status;
}
