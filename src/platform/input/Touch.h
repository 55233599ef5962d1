// Touch: one finger on the screen as the game sees it in a frame. Positions are pixels, origin bottom-left.
#pragma once

#include "platform/engine/Math.h"

namespace lanehop {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = -1;  // small and stable for the life of the touch; the lowest free number is reused
    Vector2 position{0.0f, 0.0f};
    Vector2 deltaPosition{0.0f, 0.0f};  // since the previous frame
    TouchPhase phase = TouchPhase::Canceled;
    int tapCount = 0;  // 1 for a single press, 2 for the second press of a quick double tap, ...
};

}  // namespace lanehop
