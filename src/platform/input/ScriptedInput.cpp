#include "platform/input/ScriptedInput.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"

namespace lanehop {

namespace {

// Bounds that keep frame arithmetic far from overflow and a typo from building millions of events.
constexpr int kMaxFrame = 1000000000;
constexpr int kMaxSwipeFrames = 10000;

struct KeyName {
    std::string_view name;
    KeyCode code;
};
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

std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        std::size_t end = i;
        while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
        if (end > i) tokens.push_back(line.substr(i, end - i));
        i = end;
    }
    return tokens;
}

bool ParseInt(std::string_view token, int& value) {
    const char* last = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data(), last, value);
    return ec == std::errc() && ptr == last;
}

bool ParseFloat(std::string_view token, float& value) {
    const char* last = token.data() + token.size();
    const auto [ptr, ec] = std::from_chars(token.data(), last, value);
    return ec == std::errc() && ptr == last && std::isfinite(value);
}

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
    for (std::size_t i = first; i < last; ++i) {
        if (ParseFloat(tokens[i], out[i - first])) continue;
        fault = "'" + std::string(tokens[i]) + "' is not a number";
        return false;
    }
    return true;
}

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
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        events_.clear();
        next_ = 0;
        error_ = "cannot open the input script " + path;
        Debug::Log(error_);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadFromString(text.str(), path);
}

bool ScriptedInput::LoadFromString(std::string_view text, std::string_view sourceName) {
    std::vector<Event> parsed;
    error_.clear();
    int lineNumber = 0;
    std::size_t pos = 0;
    while (pos <= text.size() && error_.empty()) {
        const std::size_t end = std::min(text.find('\n', pos), text.size());
        ++lineNumber;
        std::string fault;
        if (!ParseLine(text.substr(pos, end - pos), parsed, fault)) {
            error_ = std::string(sourceName) + ":" + std::to_string(lineNumber) + ": " + fault;
        }
        pos = end + 1;
    }
    next_ = 0;
    if (!error_.empty()) {
        events_.clear();
        Debug::Log(error_);
        return false;
    }
    // Lines may come in any order; events of one frame keep the order of their lines.
    std::stable_sort(parsed.begin(), parsed.end(),
                     [](const Event& a, const Event& b) { return a.frame < b.frame; });
    events_ = std::move(parsed);
    return true;
}

bool ScriptedInput::ParseLine(std::string_view line, std::vector<Event>& out, std::string& fault) {
    const std::vector<std::string_view> tokens = Split(line.substr(0, line.find('#')));
    if (tokens.empty()) return true;
    int frame = 0;
    if (!ParseInt(tokens[0], frame) || frame < 1 || frame > kMaxFrame) {
        fault = "the frame must be a whole number from 1, not '" + std::string(tokens[0]) + "'";
        return false;
    }
    if (tokens.size() < 2) {
        fault = "an event kind is missing after the frame";
        return false;
    }
    const std::string_view kind = tokens[1];
    const std::size_t wanted = ArgumentCount(kind);
    if (wanted == 0) {
        fault = "unknown event kind '" + std::string(kind) + "'";
        return false;
    }
    if (tokens.size() - 2 != wanted) {
        fault = "'" + std::string(kind) + "' takes " + std::to_string(wanted) + " argument(s), found " +
                std::to_string(tokens.size() - 2);
        return false;
    }
    if (wanted == 1) return ParseKeyEvent(frame, kind, tokens[2], out, fault);
    if (kind == "swipe") return ParseSwipe(frame, tokens, out, fault);
    return ParsePointEvent(frame, kind, tokens, out, fault);
}

bool ScriptedInput::ParseKeyEvent(int frame, std::string_view kind, std::string_view key,
                                  std::vector<Event>& out, std::string& fault) {
    int code = 0;
    if (!ParseKey(key, code)) {
        fault = "unknown key '" + std::string(key) + "'";
        return false;
    }
    if (kind != "key_up") out.push_back(Event{frame, Kind::KeyDown, code});
    if (kind != "key_down") out.push_back(Event{kind == "key" ? frame + 1 : frame, Kind::KeyUp, code});
    return true;
}

bool ScriptedInput::ParsePointEvent(int frame, std::string_view kind,
                                    const std::vector<std::string_view>& tokens, std::vector<Event>& out,
                                    std::string& fault) {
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

bool ScriptedInput::ParseSwipe(int frame, const std::vector<std::string_view>& tokens,
                               std::vector<Event>& out, std::string& fault) {
    std::array<float, 4> v{};
    if (!ParseFloats(tokens, 2, 6, v.data(), fault)) return false;
    int n = 0;
    if (!ParseInt(tokens[6], n) || n < 1 || n > kMaxSwipeFrames) {
        fault = "a swipe lasts a whole number of frames from 1 to " + std::to_string(kMaxSwipeFrames) +
                ", not '" + std::string(tokens[6]) + "'";
        return false;
    }
    const Vector3 from(v[0], v[1], 0.0f);
    const Vector3 to(v[2], v[3], 0.0f);
    out.push_back(Event{frame, Kind::PointerDown, 0, from});
    for (int k = 1; k <= n; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(n);
        out.push_back(Event{frame + k, Kind::PointerMove, 0, k == n ? to : from + (to - from) * t});
    }
    out.push_back(Event{frame + n + 1, Kind::PointerUp, 0, to});
    return true;
}

void ScriptedInput::AttachTo(InputSystem& input) {
    Detach();
    attached_ = &input;
    input.SetFeed([this](InputSystem& in) { FeedUpTo(Time::frameCount, in); });
}

void ScriptedInput::Detach() {
    if (attached_) attached_->SetFeed(nullptr);
    attached_ = nullptr;
}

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
            Input::acceleration = e.value;
            return;
    }
}

int ScriptedInput::lastFrame() const {
    return events_.empty() ? 0 : events_.back().frame;
}

}  // namespace lanehop
