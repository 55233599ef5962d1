// InputSystem: the frame loop's input stage. Devices and scripts queue events at any time; at the start of
// a frame ReadInput applies everything queued since the last frame to the state Input shows.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Math.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace lanehop {

class InputSystem final : public EngineSystem {
public:
    enum class PointerAction { Down, Move, Up };

    // The mouse's own touch; device finger ids never take this value.
    static constexpr std::int64_t kMouseSource = std::numeric_limits<std::int64_t>::min();
    // Two presses make a double tap when the second begins this soon after the first ends, this close to it.
    static constexpr double kTapInterval = 0.3;
    static constexpr float kTapRadius = 20.0f;

    InputSystem();
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    void ReadInput() override;

    void QueueKeyDown(int code);
    void QueueKeyUp(int code);
    void QueueKeyDown(KeyCode code) { QueueKeyDown(ToInt(code)); }
    void QueueKeyUp(KeyCode code) { QueueKeyUp(ToInt(code)); }
    // The primary mouse button and the mouse position (pixels, y up). While the button is held the mouse
    // also shows as a touch, so touch code works with the mouse.
    void QueuePointer(PointerAction action, float x, float y);
    // A finger of a touch screen, by the device's id (Began, Moved, Ended or Canceled). The first finger
    // down also drives the primary pointer.
    void QueueTouch(std::int64_t sourceId, TouchPhase phase, float x, float y);
    // Mouse wheel notches (y positive away from the user); a frame shows the sum of its events.
    void QueueWheel(float x, float y);

    // Clears every key, touch, queued event, the pointer and the accelerometer.
    void Reset();

    // Called at the start of each ReadInput, before the queue is applied; a script queues its frame here.
    void SetFeed(std::function<void(InputSystem&)> feed);

private:
    static constexpr std::size_t kQueueReserve = 256;
    static constexpr std::int64_t kNoSource = kMouseSource + 1;

    enum class EventKind : std::uint8_t { KeyDown, KeyUp, Pointer, Touch, Wheel };
    struct Event {
        EventKind kind = EventKind::KeyDown;
        int code = 0;
        PointerAction action = PointerAction::Move;
        TouchPhase phase = TouchPhase::Moved;
        std::int64_t source = kNoSource;
        Vector2 position{0.0f, 0.0f};
    };
    struct Slot {
        Touch touch;
        std::int64_t source = kNoSource;
        Vector2 start{0.0f, 0.0f};
        Vector2 frameStart{0.0f, 0.0f};
    };

    void BeginFrame();
    void ApplyQueued(std::vector<Event>& events);
    void Apply(const Event& e);
    void PressKey(int code);
    void ReleaseKey(int code);
    void ApplyPointer(const Event& e);
    void ApplyTouch(const Event& e);
    bool MustDefer(const Event& e, int slot) const;
    void Defer(const Event& e);
    bool IsDeferred(std::int64_t source) const;
    void BeginTouch(const Event& e);
    void MoveTouch(Slot& slot, Vector2 position);
    void EndTouch(Slot& slot, TouchPhase phase, Vector2 position);
    void FollowPrimary(const Event& e);
    int FindSlot(std::int64_t source) const;
    int LowestFreeFingerId() const;
    int TapCountAt(Vector2 position) const;
    void Publish();

    std::vector<Event> queue_;
    std::vector<Event> deferred_;  // touch changes held back to the next frame
    std::vector<Event> carry_;
    std::array<Slot, Input::kMaxTouches> slots_{};
    int slotCount_ = 0;
    std::array<std::int64_t, Input::kMaxTouches + 1> deferredSources_{};
    int deferredSourceCount_ = 0;
    std::int64_t primarySource_ = kNoSource;
    double now_ = 0.0;
    double lastTapTime_ = -1.0e9;
    Vector2 lastTapPosition_{0.0f, 0.0f};
    int lastTapCount_ = 0;
    std::function<void(InputSystem&)> feed_;
};

}  // namespace lanehop
