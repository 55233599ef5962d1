// Input: keys, mouse, touches, accelerometer and pointer-over-UI tests, as the game reads them in a frame.
// The state changes only at the start of a frame (InputSystem); SDL events and test scripts feed it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "platform/engine/Math.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace lanehop {

class Input {
public:
    static constexpr int kMaxTouches = 10;
    static constexpr int kMousePointerId = -1;

    // Held now; went down in this frame; went up in this frame. A press and release that both arrived
    // between two frames show as down and up in the same frame, and not held.
    static bool GetKey(int code);
    static bool GetKeyDown(int code);
    static bool GetKeyUp(int code);
    static bool GetKey(KeyCode code) { return GetKey(ToInt(code)); }
    static bool GetKeyDown(KeyCode code) { return GetKeyDown(ToInt(code)); }
    static bool GetKeyUp(KeyCode code) { return GetKeyUp(ToInt(code)); }

    // 0 primary, 1 secondary, 2 middle: the same as keys Mouse0..Mouse2.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // Touches in the order they began; an index out of range gives a touch with fingerId -1.
    static Touch GetTouch(int index);

    // True when the widget kit reports a UI element under the pointer (-1: the mouse, else a fingerId).
    // Without a widget kit nothing is ever under the pointer.
    static bool IsPointerOverGameObject(int pointerId = kMousePointerId);
    static void SetPointerOverUiTest(std::function<bool(int pointerId)> test);
    // The position of the mouse (-1) or of a current touch; false if no such touch.
    static bool TryGetPointerPosition(int pointerId, Vector2& position);

    static inline Vector3 mousePosition{0.0f, 0.0f, 0.0f};  // pixels, origin bottom-left
    // Wheel notches turned in this frame: y positive away from the user, x positive to the right.
    static inline Vector2 mouseScrollDelta{0.0f, 0.0f};
    static inline int touchCount = 0;
    static inline Vector3 acceleration{0.0f, 0.0f, 0.0f};  // in g; no sensor on the desktop
    static inline bool anyKey = false;                     // any key or mouse button held
    static inline bool anyKeyDown = false;                 // any key or mouse button went down this frame

private:
    friend class InputSystem;

    enum KeyFlag : std::uint8_t { kHeld = 1, kDown = 2, kUp = 4 };
    static bool HasFlag(int code, std::uint8_t flag);

    static inline std::array<std::uint8_t, kKeyCodeCount> keys_{};
    static inline std::array<Touch, kMaxTouches> touches_{};
    static inline std::function<bool(int)> pointerOverUi_;
};

}  // namespace lanehop
