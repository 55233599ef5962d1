/*
 * Turns argv into Options in two passes, or into a message when no run should start. CLI11 checks
 * the shape of the line and fills what AddFlags bound: switches and file names go straight into
 * Options, while numbers, the window size, the ads name and the web address wait as text in Typed.
 * NoteGiven then records which flags were present, and the Check functions convert the text,
 * stopping at the first error. Their order matters: the combinations compare numbers already
 * converted, and the file check comes last because it touches the disk.
 */
#include "app/CommandLine.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string_view>

#include <CLI/CLI.hpp>

#include "platform/engine/Application.h"
#include "platform/http/HttpClient.h"
#include "platform/sdk/AdProviders.h"
#include "platform/sdk/UrlOpener.h"

namespace lanehop {

namespace {

// Fits even a 32-bit long (at most 2147483647), so CheckNumbers can cast a checked count to the
// long in Options without loss.
constexpr std::uint64_t kMaxFrames = 1000000000;
constexpr double kMaxSeconds = 10000000.0;  // about 116 days of game time
// The whole range of the type, so the bounds test turns no seed away; 18446744073709551616, one
// more, overflows in ReadWhole, comes back as Number::Other and is refused for that.
constexpr std::uint64_t kMaxSeed = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint64_t kLastChapter = 3;
constexpr std::uint64_t kMinWindowSide = 160;  // pixels: below this no screen of the game reads
constexpr std::uint64_t kMaxWindowSide = 8192;
// How much of a bad number the error line repeats; names are shown whole.
constexpr std::size_t kExcerptBytes = 40;

// Shown by --help after the flags, with the line breaks as they stand here. The limits in it are
// plain text that follows no constant, so a limit changed in code has to be changed here too.
constexpr const char* kFooter = R"(Controls:       keyboard             mouse / touch        gamepad
  change lane   left / right arrow   swipe left / right   d-pad or left stick
  jump          space or up arrow    swipe up             A
  roll          down arrow           swipe down           d-pad down
  back          Escape               -                    B, Back, Start
  full screen   F11                  -                    -
On the main menu Space or Return (or a click) starts a run; Escape quits.
When a run has ended Space, Return or a click plays again; Escape goes home.

Saved progress (prefs.db) and the log (lanehop.log) live in $XDG_DATA_HOME/lanehop,
or in ~/.local/share/lanehop when XDG_DATA_HOME is not set, or in --data-dir DIR.

Script (--script FILE): one event a line, "FRAME KIND ARGS", lines in any order;
FRAME counts from 1 (up to 1000000000) and '#' starts a comment.
  key_down K | key_up K    press or release key K
  key K                    press at FRAME, release at FRAME + 1
  pointer_down X Y         press the pointer (mouse or finger) at X Y
  pointer_move X Y         move it to X Y
  pointer_up X Y           release it at X Y
  tap X Y                  press at FRAME, release at FRAME + 1
  swipe X1 Y1 X2 Y2 N      press at X1 Y1, then one straight step a frame reaching
                           X2 Y2 at FRAME + N (N is 1 to 10000), release after
  accel X Y Z              accelerometer, in g
K is a key number or space, up, down, left, right, escape, return, backspace, f11,
a to z. X Y are screen pixels with 0 0 at the bottom-left corner (the headless
screen is 1080 x 1920). A script is a regular file of at most 1 MiB that makes at
most 1000000 events (a swipe makes one a frame).

Exit status: 0 done; 1 the game could not start, is already running on the data
folder, or a screenshot or the report could not be written; 2 a bad flag or script.)";

// The views are read only during the call, so a temporary such as a std::to_string result may be
// passed: it lives until the end of the full expression.
std::string Concat(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text.append(part);
    return text;
}

// What was typed, safe on one terminal line, cut after limit bytes.
std::string Escaped(std::string_view text, std::size_t limit) {
    constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
        // Unsigned, as a plain char may be negative: a byte such as 0xc3 would then index kHex
        // below 0.
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f) {
            shown += static_cast<char>(c);
        } else {
            // Two hex digits a byte: a line feed, 0x0a, takes kHex[0] and kHex[10] and shows as
            // \x0a. Each byte of a UTF-8 character is escaped on its own.
            shown.append({'\\', 'x', kHex[c >> 4], kHex[c & 0xf]});
        }
    }
    // The limit counts bytes of the input, not of the result: 40 control bytes become 160
    // characters, and a 41st adds only the dots.
    if (text.size() > limit) shown += "...";
    return shown;
}

std::string Quoted(std::string_view text, std::size_t limit) {
    return Concat({"'", Escaped(text, limit), "'"});
}

// from_chars takes no sign of its own for a positive number; people do write "+5".
std::string_view WithoutPlus(std::string_view text) {
    // A lone "+" stays for from_chars to refuse. "+-5" keeps its plus as well: cut down to "-5" it
    // would pass as a number.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

// Whole is an unsigned integer that fits 64 bits, Other any other number, such as -5, 1.5 or
// 1e999, and None no number at all. The split decides which error CheckWhole writes.
enum class Number { Whole, Other, None };

// Tries the text as an unsigned integer and, if that fails or leaves characters over, as a double.
// Use value only with Number::Whole: "1.5" has already stored 1 in it when the dot stops the first
// read.
Number ReadWhole(std::string_view text, std::uint64_t& value) {
    text = WithoutPlus(text);
    const char* end = text.data() + text.size();
    const auto whole = std::from_chars(text.data(), end, value);
    if (whole.ec == std::errc() && whole.ptr == end) return Number::Whole;
    double real = 0.0;
    const auto other = std::from_chars(text.data(), end, real);
    // A double out of range still counts as a number if the whole text was used up, so 1e999 is
    // Other. "5x" stops at the x and is None, as is an empty text.
    return other.ptr == end && other.ec != std::errc::invalid_argument ? Number::Other : Number::None;
}

// A whole-number flag: "not a number" for text, the bounds for any other number.
bool CheckWhole(std::string_view flag, const std::string& text, std::uint64_t min, std::uint64_t max,
                std::uint64_t& value, std::string& error) {
    const std::string bounds =
        Concat({"a whole number from ", std::to_string(min), " to ", std::to_string(max)});
    const Number kind = ReadWhole(text, value);
    // The kind is tested before value, which may hold a partial read or what an earlier flag left.
    if (kind == Number::Whole && value >= min && value <= max) return true;
    if (kind == Number::None) {
        error = Concat({flag, ": ", Quoted(text, kExcerptBytes), " is not a number; give ", bounds});
    } else {
        // Whole numbers out of bounds end here too: --chapter 7 gives "--chapter must be a whole
        // number from 0 to 3, not '7'".
        error = Concat({flag, " must be ", bounds, ", not ", Quoted(text, kExcerptBytes)});
    }
    return false;
}

// The counterpart of CheckWhole for fractions, with the same two kinds of error. from_chars writes
// into value before the bounds are tested, so it is fit for use only after true.
bool CheckSeconds(const std::string& text, double& value, std::string& error) {
    const std::string_view digits = WithoutPlus(text);
    const char* end = digits.data() + digits.size();
    const auto read = std::from_chars(digits.data(), end, value);
    // Cast for the text only: std::to_string of the double would print 10000000.000000.
    const std::string bounds = Concat({"a number of seconds above 0 and at most ",
                                       std::to_string(static_cast<std::uint64_t>(kMaxSeconds))});
    // An overflow such as 1e999 uses up the text and reports result_out_of_range, so it passes
    // this test and gets the bounds error below.
    if (read.ec == std::errc::invalid_argument || read.ptr != end) {
        error = Concat({"--seconds: ", Quoted(text, kExcerptBytes), " is not a number; give ", bounds});
        return false;
    }
    // from_chars also reads "inf" and "nan" as doubles; isfinite turns both away.
    if (read.ec == std::errc() && std::isfinite(value) && value > 0.0 && value <= kMaxSeconds) return true;
    error = Concat({"--seconds must be ", bounds, ", not ", Quoted(text, kExcerptBytes)});
    return false;
}

// Opens the target as the run will later, without emptying it, and removes it again if this made it.
// Trying is the only answer that holds for every user, root included, and for read-only mounts.
bool CheckWritable(std::string_view flag, const std::string& path, std::string& error) {
    // O_NONBLOCK makes opening a FIFO that has no reader fail at once instead of waiting, and
    // O_NOCTTY keeps a terminal from becoming the controlling one. Without O_TRUNC an existing
    // file keeps its contents.
    constexpr int kFlags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    // With O_EXCL success means that this very call created the file, and only then is it unlinked
    // below.
    int fd = ::open(path.c_str(), kFlags | O_CREAT | O_EXCL, 0644);
    const bool made = fd >= 0;
    // The name exists, so O_CREAT is left out. A folder gets this far as well and then fails,
    // since it cannot be opened for writing.
    if (!made && errno == EEXIST) fd = ::open(path.c_str(), kFlags | O_APPEND);
    if (fd < 0) {
        error = Concat({flag, ": cannot write to ", Quoted(path, path.size()), ": ", std::strerror(errno)});
        return false;
    }
    ::close(fd);
    if (made) ::unlink(path.c_str());
    return true;
}

// The text of the value flags, read once CLI11 has checked the shape of the line.
struct Typed {
    // Kept as text so that the Check functions do the parsing and word the errors.
    std::string seed, frames, seconds, chapter, atFrame, window, ads, moreAppsUrl;
    // These tell a flag given with an empty value from one left out, and --at-frame 1 from the
    // default of 1.
    bool hasSeed = false, hasFrames = false, hasSeconds = false, hasChapter = false, hasAtFrame = false;
    bool hasWindow = false, hasAds = false, hasMoreAppsUrl = false;
    // The values of these four go straight into Options; only their presence is noted here.
    bool hasDataDir = false, hasReport = false, hasScript = false, hasScreenshot = false;
};

// "WxH" in pixels, each side within what a desktop can show.
bool CheckWindow(const std::string& text, Options& out, std::string& error) {
    const std::size_t x = text.find('x');
    std::uint64_t width = 0, height = 0;
    // Splits at the first x: 540x960 gives 540 and 960, while 540x960x2 leaves "960x2", which is
    // not whole. Without the npos test a plain "540" would serve as both sides, since npos + 1
    // wraps to 0.
    const bool shaped = x != std::string::npos && ReadWhole(text.substr(0, x), width) == Number::Whole &&
                        ReadWhole(text.substr(x + 1), height) == Number::Whole;
    if (shaped && width >= kMinWindowSide && width <= kMaxWindowSide && height >= kMinWindowSide &&
        height <= kMaxWindowSide) {
        out.windowWidth = static_cast<int>(width);
        out.windowHeight = static_cast<int>(height);
        return true;
    }
    error = Concat({"--window must be WIDTHxHEIGHT in pixels, each ", std::to_string(kMinWindowSide), " to ",
                    std::to_string(kMaxWindowSide), ", like 540x960, not ", Quoted(text, kExcerptBytes)});
    return false;
}

// Errors come in the order of these blocks, not in the order typed. A flag left out keeps its
// default in Options, and value is copied out only right after its own check has passed, so one
// variable can serve them all.
bool CheckNumbers(const Typed& typed, Options& out, std::string& error) {
    std::uint64_t value = 0;
    if (typed.hasSeed) {
        if (!CheckWhole("--seed", typed.seed, 0, kMaxSeed, value, error)) return false;
        out.seed = value;
    }
    if (typed.hasFrames) {
        if (!CheckWhole("--frames", typed.frames, 1, kMaxFrames, value, error)) return false;
        out.frames = static_cast<long>(value);
    }
    if (typed.hasSeconds) {
        double seconds = 0.0;
        if (!CheckSeconds(typed.seconds, seconds, error)) return false;
        out.seconds = seconds;
    }
    if (typed.hasChapter) {
        if (!CheckWhole("--chapter", typed.chapter, 0, kLastChapter, value, error)) return false;
        out.chapter = static_cast<int>(value);
    }
    if (typed.hasAtFrame) {
        if (!CheckWhole("--at-frame", typed.atFrame, 1, kMaxFrames, value, error)) return false;
        out.screenshotFrame = static_cast<long>(value);
    }
    if (typed.hasWindow && !CheckWindow(typed.window, out, error)) return false;
    return true;
}

// Options uses "" for a flag not given, so an empty name would otherwise be ignored without a
// word. The result rests on error being empty on entry, which holds because Parse stops at the
// first check that fails.
bool CheckNames(const Typed& typed, const Options& out, std::string& error) {
    if (typed.hasDataDir && out.dataDir.empty()) {
        error = "--data-dir needs a folder name";
    } else if (typed.hasReport && out.report.empty()) {
        error = "--report needs a file name, or - for standard output";
    } else if (typed.hasScript && out.script.empty()) {
        error = "--script needs a file name";
    } else if (typed.hasScreenshot && out.screenshot.empty()) {
        error = "--screenshot needs a file name";
    }
    return error.empty();
}

bool CheckAds(const Typed& typed, Options& out, std::string& error) {
    if (!typed.hasAds) return true;
    // AdProviders decides which names are known, but the error below and the help in AddFlags
    // spell them out, so a new name belongs in both texts too.
    if (AdProviders::IsKnown(typed.ads)) {
        out.ads = typed.ads;
        return true;
    }
    error = Concat({"--ads must be none or demo, not ", Quoted(typed.ads, kExcerptBytes)});
    return false;
}

// A web address the game may fetch from: http or https, and nothing that could not be one.
bool CheckMoreAppsUrl(const Typed& typed, Options& out, std::string& error) {
    if (!typed.hasMoreAppsUrl) return true;
    // One address has to pass both tests; a pass from only one of them is refused.
    if (HttpClient::IsFetchable(typed.moreAppsUrl) && UrlOpener::IsOpenable(typed.moreAppsUrl)) {
        out.moreAppsUrl = typed.moreAppsUrl;
        return true;
    }
    error = Concat({"--more-apps-url must be an http:// or https:// address, not ",
                    Quoted(typed.moreAppsUrl, kExcerptBytes)});
    return false;
}

// Has to run after CheckNumbers, which fills the frames and screenshotFrame compared at the end.
// As in CheckNames, error must be empty on entry, and only the first clash is told.
bool CheckCombinations(const Typed& typed, const Options& out, std::string& error) {
    if (out.headless && typed.hasScreenshot) {
        error = "--screenshot needs the window, and --headless draws no pixels";
    } else if (out.headless && typed.hasWindow) {
        error = "--window sizes the window, and --headless opens none";
    } else if (out.capture && !out.devTools) {
        error = "--capture is one of the developer's tools; give --dev-tools too";
    } else if (out.capture && out.headless) {
        error = "--capture saves the window's frames, and --headless draws no pixels";
    } else if (typed.hasAtFrame && !typed.hasScreenshot) {
        error = "--at-frame only says which frame --screenshot saves; give --screenshot FILE too";
    } else if (typed.hasScreenshot && out.frames && out.screenshotFrame > *out.frames) {
        // --frames 100 with --at-frame 101 ends here, while --at-frame 100 passes, as the last
        // frame can still be saved. The default of 1 cannot clash, since --frames is at least 1.
        error = Concat({"--at-frame ", std::to_string(out.screenshotFrame),
                        " comes after the last frame (--frames ", std::to_string(*out.frames), ")"});
    }
    return error.empty();
}

// Last, as these create and remove files: the run should not find out only at its end.
bool CheckTargets(const Options& out, std::string& error) {
    if (!out.screenshot.empty() && !CheckWritable("--screenshot", out.screenshot, error)) return false;
    // "-" stands for standard output, so there is no file to try.
    if (!out.report.empty() && out.report != "-" && !CheckWritable("--report", out.report, error))
        return false;
    return true;
}

// Binds by reference: CLI11 writes these variables during app.parse, so out, typed and version
// must still be alive then. type_name only sets the placeholder in the help; the bounds named in
// the descriptions are enforced by the Check functions.
void AddFlags(CLI::App& app, Options& out, Typed& typed, bool& version) {
    const std::string frames = std::to_string(kMaxFrames);
    app.add_flag("--headless", out.headless,
                 "No window and no sound; every frame is 1/30 s\nand nothing waits");
    app.add_option("--seed", typed.seed, "Seed of the random generator, 0 to 2^64 - 1\n(default: unseeded)")
        ->type_name("N");
    app.add_option("--data-dir", out.dataDir, "Folder for saved progress and the log\n(default below)")
        ->type_name("DIR");
    app.add_option("--frames", typed.frames, "Stop after N frames, 1 to " + frames)->type_name("N");
    app.add_option("--seconds", typed.seconds,
                   "Stop after S seconds of game time,\nabove 0 and at most " +
                       std::to_string(static_cast<std::uint64_t>(kMaxSeconds)))
        ->type_name("S");
    app.add_option("--report", out.report, "Write a JSON summary at exit to FILE,\nor - for standard output")
        ->type_name("FILE|-");
    app.add_option(
           "--chapter", typed.chapter,
           "Start a run in chapter C as the menu's Play does:\n0 city, 1 desert, 2 forest, 3 bike road")
        ->type_name("C");
    app.add_flag("--autoplay", out.autoplay,
                 "A built-in player presses Play and plays;\nafter a crash it plays again");
    app.add_option("--script", out.script, "Timed input, one event a line (see below)")->type_name("FILE");
    app.add_option("--screenshot", out.screenshot,
                   "Save one frame of the window as a PNG and go on\n(not with --headless)")
        ->type_name("FILE");
    app.add_option("--at-frame", typed.atFrame,
                   "The frame --screenshot saves, 1 to " + frames + "\n(default 1)")
        ->type_name("N");
    app.add_flag("--uncapped", out.uncapped, "No 30 fps cap and no vsync, for measuring");
    app.add_option("--window", typed.window, "Open the window W pixels wide and H high\n(default 540x960)")
        ->type_name("WxH");
    app.add_flag("--fixed-step", out.fixedStep,
                 "Each window frame moves the game on by 1/30 s, as\n--headless does, so a seeded run "
                 "repeats frame\nfor frame (for pictures)");
    app.add_option("--ads", typed.ads,
                   "Advertising: none, or demo (placeholder ads that\nload after a moment and close after a "
                   "countdown)\n(default: the saved setting \"ads\", else none)")
        ->type_name("none|demo");
    app.add_option("--more-apps-url", typed.moreAppsUrl,
                   "Where the more-apps page fetches its list of apps\n(default: the saved setting "
                   "\"more_apps_url\",\nelse only the built-in list)")
        ->type_name("URL");
    app.add_flag(
        "--dev-tools", out.devTools,
        "Developer's capture keys: G saves a screenshot, S one\nevery second (to the working folder)");
    app.add_flag("--capture", out.capture,
                 "With --dev-tools: save every frame, 25 a second of\ngame time, to ScreenshotFolder/");
    app.add_flag("--version", version, "Print the version and exit");
}

// Call it after app.parse, as the counts come from there. CLI11 throws for a name it does not
// know, and Parse calls this outside its try block, so each name must match one in AddFlags.
void NoteGiven(const CLI::App& app, Typed& typed) {
    const auto given = [&app](const char* name) { return app.count(name) > 0; };
    typed.hasSeed = given("--seed");
    typed.hasFrames = given("--frames");
    typed.hasSeconds = given("--seconds");
    typed.hasChapter = given("--chapter");
    typed.hasAtFrame = given("--at-frame");
    typed.hasWindow = given("--window");
    typed.hasAds = given("--ads");
    typed.hasMoreAppsUrl = given("--more-apps-url");
    typed.hasDataDir = given("--data-dir");
    typed.hasReport = given("--report");
    typed.hasScript = given("--script");
    typed.hasScreenshot = given("--screenshot");
}

}  // namespace

// The limit is the text's own length, so nothing is cut and no dots are added.
std::string CommandLine::Printable(std::string_view text) {
    return Escaped(text, text.size());
}

// Both CLI11 and the checks write into out as they go, so after ExitError it may be partly filled
// and is not fit for a run.
CommandLine::Outcome CommandLine::Parse(int argc, char** argv, Options& out, std::string& message) {
    CLI::App app{"Lanehop: a three-lane endless runner with animal characters.", "lanehop"};
    app.get_formatter()->column_width(24);
    app.footer(kFooter);
    Typed typed;
    bool version = false;
    AddFlags(app, out, typed, version);
    // The order of the handlers matters: CallForHelp is itself a ParseError, so behind the general
    // handler --help would end as an error.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        message = app.help();
        while (!message.empty() && message.back() == '\n') message.pop_back();  // the caller ends the line
        return Outcome::ExitOk;
    } catch (const CLI::ParseError& e) {
        // CLI11's text can repeat what was typed; Printable also turns its line feeds into \x0a,
        // which keeps the message on one line.
        message = Concat({"lanehop: ", CommandLine::Printable(e.what()), " (see --help)"});
        return Outcome::ExitError;
    }
    // Comes before the values are checked, so --version --seed abc still prints the version. An
    // unknown flag has already failed in app.parse.
    if (version) {
        message = "lanehop " + Application::version;
        return Outcome::ExitOk;
    }
    NoteGiven(app, typed);
    std::string error;
    // The chain stops at the first check that fails, so one error is told and CheckTargets creates
    // no file unless the rest has passed.
    if (!CheckNumbers(typed, out, error) || !CheckNames(typed, out, error) || !CheckAds(typed, out, error) ||
        !CheckMoreAppsUrl(typed, out, error) || !CheckCombinations(typed, out, error) ||
        !CheckTargets(out, error)) {
        message = "lanehop: " + error;
        return Outcome::ExitError;
    }
    return Outcome::Run;
}

}  // namespace lanehop
