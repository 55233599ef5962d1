#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include "platform/engine/Application.h"

namespace lanehop {

CommandLine::Outcome CommandLine::Parse(int argc, char** argv, Options& out, std::string& message) {
    CLI::App app{"Lanehop: a three-lane endless runner with animal characters.", "lanehop"};
    bool version = false;
    app.add_flag("--headless", out.headless,
                 "Run without a window or sound, 1/30 s per frame, as fast as possible");
    app.add_option("--seed", out.seed, "Seed of the random generator (default: unseeded)");
    app.add_option("--data-dir", out.dataDir, "Folder for saved progress and the log")->type_name("DIR");
    app.add_option("--frames", out.frames, "Stop after N frames")->check(CLI::PositiveNumber)->type_name("N");
    app.add_option("--seconds", out.seconds, "Stop after S seconds of game time")
        ->check(CLI::PositiveNumber)
        ->type_name("S");
    app.add_option("--report", out.report, "Write a JSON summary at exit to FILE, or - for standard output")
        ->type_name("FILE|-");
    app.add_option("--chapter", out.chapter, "Start a run in chapter C (0-3), as the menu's Play does")
        ->check(CLI::Range(0, 3))
        ->type_name("C");
    app.add_flag("--autoplay", out.autoplay, "A built-in player presses Play and steers the runner");
    app.add_option("--script", out.script, "Timed input: one line per event, \"frame kind args\"")
        ->check(CLI::ExistingFile)
        ->type_name("FILE");
    auto* shot =
        app.add_option("--screenshot", out.screenshot, "Save one frame of the window as a PNG and go on")
            ->type_name("FILE");
    app.add_option("--at-frame", out.screenshotFrame, "The frame --screenshot saves (default 1)")
        ->check(CLI::PositiveNumber)
        ->needs(shot)
        ->type_name("N");
    app.add_flag("--uncapped", out.uncapped, "Draw as fast as possible: no frame cap, no vsync");
    app.add_flag("--version", version, "Print the version and exit");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        message = app.help();
        return Outcome::ExitOk;
    } catch (const CLI::ParseError& e) {
        message = "lanehop: ";
        message += e.what();
        message += " (see --help)";
        return Outcome::ExitError;
    }
    if (version) {
        message = "lanehop " + Application::version;
        return Outcome::ExitOk;
    }
    return Outcome::Run;
}

}  // namespace lanehop
