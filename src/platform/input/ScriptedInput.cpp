/*
 * Turns a text script into a list of input events ordered by frame, then hands them to an
 * InputSystem as the frames come round. Load reads the file and passes its text to LoadFromString,
 * which parses into a local list, sorts it and only then replaces events_. FeedUpTo delivers from
 * that list and moves next_ forward; Rewind or a new load sets it back to the start. AttachTo
 * gives the InputSystem a callback that uses this object, and the destructor takes it back through
 * Detach, so the InputSystem must still exist at that time.
 */
#include "platform/input/ScriptedInput.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"

namespace lanehop {

namespace {

// Bounds that keep frame arithmetic far from overflow and a typo from building millions of events.
constexpr int kMaxFrame = 1000000000;
// With both limits the highest frame a line can make is 1000000000 + 10000 + 1 = 1000010001, which
// fits a 32-bit int.
constexpr int kMaxSwipeFrames = 10000;
// A script is typed by hand or written by a test; anything bigger is the wrong file.
constexpr std::size_t kMaxScriptBytes = 1024 * 1024;  // "1 MiB" in the error line
// Checked after each parsed line, so the list can pass it by one line's events at most, 10002 for
// the longest swipe.
constexpr std::size_t kMaxEvents = 1000000;
// How much of a bad token an error line shows.
constexpr std::size_t kExcerptBytes = 32;

struct KeyName {
    std::string_view name;
    KeyCode code;
};
// Names must be lower case here, because ParseKey lowers the token before it compares.
constexpr std::array<KeyName, 9> kKeyNames{{
    {"space", KeyCode::Space},
    {"up", KeyCode::UpArrow},
    {"down", KeyCode::DownArrow},
    {"left", KeyCode::LeftArrow},
    {"right", KeyCode::RightArrow},
    {"escape", KeyCode::Escape},
    {"return", KeyCode::Return},
    {"backspace", KeyCode::Backspace},
    {"f11", KeyCode::F11},
}};

// Splits on white space without copying: the tokens point into the caller's text and are valid
// only as long as it is. A carriage return counts as white space, so files with CRLF line ends
// parse the same.
std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        std::size_t end = i;
        while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
        // After trailing blanks end equals i at the end of the line, and no empty token may be
        // added.
        if (end > i) tokens.push_back(line.substr(i, end - i));
        i = end;
    }
    return tokens;
}

// The parts may be temporaries such as std::to_string results: they live until the full expression
// ends, after the text has been copied.
std::string Concat(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text.append(part);
    return text;
}

// Error lines go to a terminal: bytes that are not printable ASCII are shown as \xNN.
std::string Printable(std::string_view text, std::size_t limit) {
    std::string shown;
    for (std::size_t i = 0; i < text.size() && i < limit; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7f) {
            shown += static_cast<char>(c);
            continue;
        }
        constexpr char kHex[] = "0123456789abcdef";
        // The high four bits give the first digit and the low four the second, so byte 0x1b is
        // shown as \x1b.
        shown.append({'\\', 'x', kHex[c >> 4], kHex[c & 0xf]});
    }
    // The limit counts bytes of the input, not characters shown; an escaped byte takes four
    // characters.
    if (text.size() > limit) shown += "...";
    return shown;
}

std::string Quoted(std::string_view token) {
    return Concat({"'", Printable(token, kExcerptBytes), "'"});
}

// Called only once S_ISREG has failed, so a regular file has no case here.
const char* FileKind(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "a special file";
}

// Reads a whole regular file of at most kMaxScriptBytes. Non-blocking, so a pipe with no writer
// is refused rather than waited on.
bool ReadScriptFile(const std::string& path, std::string& text, std::string& fault) {
    // A folder opens without error in read-only mode and is refused by the type check below.
    // O_NOCTTY keeps a terminal given as the path from becoming the controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        fault = Concat({"cannot open the input script: ", std::strerror(errno)});
        return false;
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the file checked is the very file that is
    // read.
    if (::fstat(fd, &info) != 0) {
        fault = Concat({"cannot read the input script: ", std::strerror(errno)});
    } else if (!S_ISREG(info.st_mode)) {
        fault = Concat({"the input script must be a regular file, not ", FileKind(info.st_mode)});
    }
    // The message doubles as the failure flag, so the caller must pass in an empty fault.
    if (!fault.empty()) {
        ::close(fd);
        return false;
    }
    // One byte more than allowed: if it gets filled the file is too large, and the rest need not
    // be read.
    text.resize(kMaxScriptBytes + 1);
    std::size_t size = 0;
    ssize_t got = 0;
    // A read may return fewer bytes than asked for, so it goes on until 0 (end of file) or a full
    // buffer. A read broken off by a signal (EINTR) is tried again.
    while (size < text.size() && (got = ::read(fd, text.data() + size, text.size() - size)) != 0) {
        if (got > 0) {
            size += static_cast<std::size_t>(got);
        } else if (errno != EINTR) {
            fault = Concat({"cannot read the input script: ", std::strerror(errno)});
            ::close(fd);
            return false;
        }
    }
    ::close(fd);
    text.resize(size);
    if (size > kMaxScriptBytes) {
        fault = "the input script is larger than 1 MiB, the most it may hold";
        return false;
    }
    return true;
}

// The whole token must be the number: "12x" stops early and fails. from_chars also refuses an
// empty token, a leading '+' and values that do not fit an int.
bool ParseInt(std::string_view token, int& value) {
    const char* last = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data(), last, value);
    return ec == std::errc() && ptr == last;
}

bool ParseFloat(std::string_view token, float& value) {
    const char* last = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data(), last, value);
    // from_chars accepts "inf" and "nan" as numbers; isfinite keeps them out of the coordinates.
    return ec == std::errc() && ptr == last && std::isfinite(value);
}

// Numbers are tried first, so "97", "a" and "A" all give code 97, while "5" means key code 5 and
// the digit key 5 has to be written 53. A number out of range fails at once, which keeps codes
// valid as indexes below kKeyCodeCount.
bool ParseKey(std::string_view token, int& code) {
    if (ParseInt(token, code)) return code >= 0 && code < kKeyCodeCount;
    std::string lower(token);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const KeyName& k : kKeyNames) {
        if (lower == k.name) {
            code = ToInt(k.code);
            return true;
        }
    }
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') {
        code = lower[0];
        return true;
    }
    return false;
}

// Reads tokens [first, last) as numbers; false with a message if one is not a number.
bool ParseFloats(const std::vector<std::string_view>& tokens, std::size_t first, std::size_t last, float* out,
                 std::string& fault) {
    // Output starts at out[0] whatever first is, so out needs room for last - first values.
    for (std::size_t i = first; i < last; ++i) {
        if (ParseFloat(tokens[i], out[i - first])) continue;
        fault = Concat({Quoted(tokens[i]), " is not a number"});
        return false;
    }
    return true;
}

// The result also steers ParseLine: 0 means an unknown kind, and 1 sends the line to
// ParseKeyEvent. A new kind with one argument that is not a key would need its own branch there.
std::size_t ArgumentCount(std::string_view kind) {
    if (kind == "key_down" || kind == "key_up" || kind == "key") return 1;
    if (kind == "pointer_down" || kind == "pointer_move" || kind == "pointer_up" || kind == "tap") return 2;
    if (kind == "accel") return 3;
    if (kind == "swipe") return 5;
    return 0;
}

}  // namespace

ScriptedInput::~ScriptedInput() {
    Detach();
}

bool ScriptedInput::Load(const std::string& path) {
    std::string text;
    std::string fault;
    if (!ReadScriptFile(path, text, fault)) {
        // A file that cannot be read drops the earlier script too, just as a parse fault does in
        // LoadFromString.
        events_.clear();
        next_ = 0;
        error_ = Concat({Printable(path, path.size()), ": ", fault});
        return false;
    }
    return LoadFromString(text, path);
}

bool ScriptedInput::LoadFromString(std::string_view text, std::string_view sourceName) {
    std::vector<Event> parsed;
    error_.clear();
    int lineNumber = 0;
    std::size_t pos = 0;
    // Stops at the first fault. For "a\nb" (3 bytes) the lines end at 1 and 3, pos goes 0, 2, 4
    // and the loop ends. Text that is empty or ends in a newline gives one last blank line, which
    // adds nothing.
    while (pos <= text.size() && error_.empty()) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        ++lineNumber;
        std::string fault;
        if (ParseLine(text.substr(pos, end - pos), parsed, fault) && parsed.size() > kMaxEvents) {
            fault = Concat({"the script grows past ", std::to_string(kMaxEvents),
                            " events, its limit (a swipe makes one event a frame)"});
        }
        if (!fault.empty()) {
            error_ = Concat(
                {Printable(sourceName, sourceName.size()), ":", std::to_string(lineNumber), ": ", fault});
        }
        pos = end + 1;
    }
    // A new script begins at its first event, and after a fault the cursor must not point into the
    // cleared list.
    next_ = 0;
    if (!error_.empty()) {
        events_.clear();
        return false;
    }
    // Lines may come in any order; events of one frame keep the order of their lines.
    std::stable_sort(parsed.begin(), parsed.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    events_ = std::move(parsed);
    return true;
}

bool ScriptedInput::ParseLine(std::string_view line, std::vector<Event>& out, std::string& fault) {
    // With no '#', find gives npos and substr keeps the whole line. A '#' inside a word cuts the
    // line there as well.
    const std::vector<std::string_view> tokens = Split(line.substr(0, line.find('#')));
    if (tokens.empty()) return true;
    int frame = 0;
    if (!ParseInt(tokens[0], frame) || frame < 1 || frame > kMaxFrame) {
        fault = Concat({"the frame must be a whole number from 1 to ", std::to_string(kMaxFrame), ", not ",
                        Quoted(tokens[0])});
        return false;
    }
    if (tokens.size() < 2) {
        fault = "an event kind is missing after the frame";
        return false;
    }
    const std::string_view kind = tokens[1];
    const std::size_t wanted = ArgumentCount(kind);
    if (wanted == 0) {
        fault = Concat({"unknown event kind ", Quoted(kind)});
        return false;
    }
    if (tokens.size() - 2 != wanted) {
        fault = Concat({Quoted(kind), " takes ", std::to_string(wanted), " argument(s), found ",
                        std::to_string(tokens.size() - 2)});
        return false;
    }
    // From here on the argument count is known to be right, so the parsers below index tokens
    // without checking.
    if (wanted == 1) return ParseKeyEvent(frame, kind, tokens[2], out, fault);
    if (kind == "swipe") return ParseSwipe(frame, tokens, out, fault);
    return ParsePointEvent(frame, kind, tokens, out, fault);
}

bool ScriptedInput::ParseKeyEvent(int frame, std::string_view kind, std::string_view key,
                                  std::vector<Event>& out, std::string& fault) {
    int code = 0;
    if (!ParseKey(key, code)) {
        fault = Concat({"unknown key ", Quoted(key)});
        return false;
    }
    // Plain "key" passes both tests: "10 key a" makes a press of 97 at frame 10 and its release at
    // frame 11.
    if (kind != "key_up") out.push_back(Event{frame, Kind::KeyDown, code});
    if (kind != "key_down") out.push_back(Event{kind == "key" ? frame + 1 : frame, Kind::KeyUp, code});
    return true;
}

bool ScriptedInput::ParsePointEvent(int frame, std::string_view kind,
                                    const std::vector<std::string_view>& tokens, std::vector<Event>& out,
                                    std::string& fault) {
    // Only kinds with two or three arguments come here, so v is large enough; with two, v[2] stays
    // 0.
    std::array<float, 3> v{};
    if (!ParseFloats(tokens, 2, tokens.size(), v.data(), fault)) return false;
    const Vector3 p(v[0], v[1], 0.0f);
    if (kind == "pointer_down" || kind == "tap") out.push_back(Event{frame, Kind::PointerDown, 0, p});
    if (kind == "pointer_move") out.push_back(Event{frame, Kind::PointerMove, 0, p});
    if (kind == "pointer_up") out.push_back(Event{frame, Kind::PointerUp, 0, p});
    if (kind == "tap") out.push_back(Event{frame + 1, Kind::PointerUp, 0, p});
    if (kind == "accel") out.push_back(Event{frame, Kind::Accel, 0, Vector3(v[0], v[1], v[2])});
    return true;
}

// The tokens are frame, kind, four coordinates and the length n, giving n + 2 events. "5 swipe 0 0
// 100 0 4" goes down at frame 5, moves to x 25, 50, 75 and 100 at frames 6 to 9, and lifts at
// frame 10.
bool ScriptedInput::ParseSwipe(int frame, const std::vector<std::string_view>& tokens,
                               std::vector<Event>& out, std::string& fault) {
    std::array<float, 4> v{};
    if (!ParseFloats(tokens, 2, 6, v.data(), fault)) return false;
    int n = 0;
    if (!ParseInt(tokens[6], n) || n < 1 || n > kMaxSwipeFrames) {
        fault = Concat({"a swipe lasts a whole number of frames from 1 to ", std::to_string(kMaxSwipeFrames),
                        ", not ", Quoted(tokens[6])});
        return false;
    }
    const Vector3 from(v[0], v[1], 0.0f);
    const Vector3 to(v[2], v[3], 0.0f);
    out.push_back(Event{frame, Kind::PointerDown, 0, from});
    for (int k = 1; k <= n; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(n);
        // The last step uses the end point itself, so rounding in the sum cannot leave the swipe
        // slightly off its target.
        out.push_back(Event{frame + k, Kind::PointerMove, 0, k == n ? to : from + (to - from) * t});
    }
    out.push_back(Event{frame + n + 1, Kind::PointerUp, 0, to});
    return true;
}

void ScriptedInput::AttachTo(InputSystem& input) {
    // Takes the callback back from an earlier system first, or that one would go on pulling from
    // this script. The cursor is not rewound, so a script already partly fed carries on where it
    // was.
    Detach();
    attached_ = &input;
    input.SetFeed([this](InputSystem& in) { FeedUpTo(Time::frameCount, in); });
}

// Does nothing when not attached, so it can be called at any time and more than once.
void ScriptedInput::Detach() {
    if (attached_) attached_->SetFeed(nullptr);
    attached_ = nullptr;
}

// Relies on the list being sorted: it stops at the first event of a later frame. If frames were
// skipped, their events are all queued in this one call, in order.
void ScriptedInput::FeedUpTo(int frame, InputSystem& input) {
    while (next_ < events_.size() && events_[next_].frame <= frame) Deliver(events_[next_++], input);
}

void ScriptedInput::Deliver(const Event& e, InputSystem& input) {
    using Action = InputSystem::PointerAction;
    switch (e.kind) {
        case Kind::KeyDown:
            return input.QueueKeyDown(e.code);
        case Kind::KeyUp:
            return input.QueueKeyUp(e.code);
        case Kind::PointerDown:
            return input.QueuePointer(Action::Down, e.value.x, e.value.y);
        case Kind::PointerMove:
            return input.QueuePointer(Action::Move, e.value.x, e.value.y);
        case Kind::PointerUp:
            return input.QueuePointer(Action::Up, e.value.x, e.value.y);
        case Kind::Accel:
            // Unlike the others this is not queued: the value is set at once, and the script
            // leaves it there until its next accel event.
            Input::acceleration = e.value;
            return;
    }
}

int ScriptedInput::lastFrame() const {
    // The list is sorted, so the last entry has the highest frame, including frames the parser
    // added: a lone "key" at frame 10 gives 11.
    return events_.empty() ? 0 : events_.back().frame;
}

}  // namespace lanehop
