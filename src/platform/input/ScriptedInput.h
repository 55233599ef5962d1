// ScriptedInput: timed input from a text file, for headless runs and tests. One event a line,
// "FRAME KIND ARGS", where FRAME counts frames as the loop does (the first frame run is frame 1):
//   key_down K | key_up K | key K (pressed at FRAME, released at FRAME + 1)
//   pointer_down X Y | pointer_move X Y | pointer_up X Y        (pixels, origin bottom-left)
//   tap X Y (down at FRAME, up at FRAME + 1)
//   swipe X1 Y1 X2 Y2 N (down at FRAME, one straight step a frame reaching X2 Y2 at FRAME + N, up after)
//   accel X Y Z (accelerometer, in g)
// K is a key number or one of space, up, down, left, right, escape, return, backspace, f11, a..z.
// '#' starts a comment; blank lines are ignored. A script file is a regular file of at most 1 MiB
// and makes at most 1,000,000 events.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace lanehop {

class InputSystem;

class ScriptedInput {
public:
    ScriptedInput() = default;
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;
    ~ScriptedInput();

    // Replaces the script. On a fault nothing is kept and error() holds one printable line naming the
    // file, the line and the fault; the caller decides where to say it.
    bool Load(const std::string& path);
    bool LoadFromString(std::string_view text, std::string_view sourceName = "script");
    const std::string& error() const { return error_; }

    // From then on the system pulls the events of each frame at the start of that frame (Time::frameCount).
    void AttachTo(InputSystem& input);
    void Detach();

    // Queues every event not yet given whose frame is at most the given one.
    void FeedUpTo(int frame, InputSystem& input);
    void Rewind() { next_ = 0; }

    bool finished() const { return next_ >= events_.size(); }
    // The frame of the last event; 0 for an empty script.
    int lastFrame() const;

private:
    enum class Kind { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp, Accel };
    struct Event {
        int frame = 0;
        Kind kind = Kind::KeyDown;
        int code = 0;
        Vector3 value{0.0f, 0.0f, 0.0f};
    };

    static bool ParseLine(std::string_view line, std::vector<Event>& out, std::string& fault);
    static bool ParseKeyEvent(int frame, std::string_view kind, std::string_view key, std::vector<Event>& out,
                              std::string& fault);
    static bool ParsePointEvent(int frame, std::string_view kind, const std::vector<std::string_view>& tokens,
                                std::vector<Event>& out, std::string& fault);
    static bool ParseSwipe(int frame, const std::vector<std::string_view>& tokens, std::vector<Event>& out,
                           std::string& fault);
    static void Deliver(const Event& e, InputSystem& input);

    std::vector<Event> events_;
    std::size_t next_ = 0;
    std::string error_;
    InputSystem* attached_ = nullptr;
};

}  // namespace lanehop
