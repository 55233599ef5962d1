// CommandLine: the flags of the lanehop executable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lanehop {

struct Options {
    bool headless = false;
    std::optional<std::uint64_t> seed;
    std::string dataDir;            // empty: the default data folder
    std::optional<long> frames;     // stop after this many frames
    std::optional<double> seconds;  // stop after this much game time
    std::string report;             // "" none, "-" stdout, else a file
    std::string script;             // timed input, one event per line
    std::optional<int> chapter;     // start a run in this chapter (0-3) at once
    bool autoplay = false;          // a built-in player presses Play and plays
    std::string screenshot;         // "" none, else a PNG file written by the windowed host
    long screenshotFrame = 1;       // the frame (1-based) the screenshot shows
    bool uncapped = false;          // no frame cap and no vsync, for measuring frame rates
    bool fixedStep = false;         // window frames of exactly 1/30 s of game clock, as headless
    int windowWidth = 540;          // the window's size in pixels when it opens
    int windowHeight = 960;
    std::string ads;          // advertising networks, "none" or "demo"; "" leaves it to the saved setting
    std::string moreAppsUrl;  // the more-apps page's list address; "" leaves it to the saved setting
    bool devTools = false;    // the developer's capture keys (G, S)
    bool capture = false;     // record every frame as a picture (with devTools)
};

class CommandLine {
public:
    enum class Outcome { Run, ExitOk, ExitError };

    // Parses and checks argv: every number in its bounds, no empty names, no combination that cannot
    // work, and the screenshot and report files creatable. On ExitOk the text to print (help, version)
    // is in message; on ExitError a one-line error is in message and the process exits with status 2.
    static Outcome Parse(int argc, char** argv, Options& out, std::string& message);

    // Text as typed (a path, say), safe on one terminal line: other bytes than printable ASCII become \xNN.
    static std::string Printable(std::string_view text);
};

}  // namespace lanehop
