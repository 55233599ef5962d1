// UINavigator: which widget an arrow press moves the focus to. It picks, among the rects lying in
// that direction from the current one, the nearest, counting sideways distance double, so a press
// goes to the neighbour in that row or column before one diagonally off.
#pragma once

#include <span>

#include "platform/engine/Math.h"
#include "platform/render/CanvasTypes.h"

namespace lanehop {

class UINavigator {
public:
    // The index of the rect to focus from rects[from] in direction (y up), or -1 when none lies that
    // way. With from < 0, the top-left rect.
    static int Next(std::span<const ScreenRect> rects, int from, const Vector2& direction);
    static int TopLeft(std::span<const ScreenRect> rects);
};

}  // namespace lanehop
