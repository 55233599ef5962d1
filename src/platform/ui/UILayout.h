// UILayout: the reference canvas the widget kit lays screens out on. Screens are designed for a
// portrait 1080 x 1920 canvas; one reference unit is Scale() pixels, the largest scale at which that
// canvas fits the window, so a wide window shows the design at full height with room at the sides and
// a tall phone shows it at full width with room above and below. Top-level rects fill the safe area.
#pragma once

#include "platform/engine/Math.h"
#include "platform/render/CanvasTypes.h"

namespace lanehop {

struct UIInsets {
    float left = 0.0f;  // pixels kept free at each edge (notches, rounded corners, system bars)
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

class UILayout {
public:
    static inline Vector2 referenceSize{1080.0f, 1920.0f};
    static inline UIInsets safeInsets{};

    // Pixels per reference unit for a window of width x height pixels.
    static float Scale(int width, int height);
    static ScreenRect Window(int width, int height);
    static ScreenRect SafeArea(int width, int height);
    static void Reset();
};

}  // namespace lanehop
