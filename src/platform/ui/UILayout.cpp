/*
 * Turns a window size in pixels into the scale and the parent rects that top-level layout starts
 * from, using two static settings.
 */
#include "platform/ui/UILayout.h"

#include <algorithm>

namespace lanehop {

float UILayout::Scale(int width, int height) {
    if (referenceSize.x <= 0.0f || referenceSize.y <= 0.0f) return 1.0f;
    // The smaller ratio wins: a 1920 x 1080 window gives min(1.78, 0.5625), so 0.5625.
    const float s =
        std::min(static_cast<float>(width) / referenceSize.x, static_cast<float>(height) / referenceSize.y);
    return s > 0.0f ? s : 1.0f;
}

ScreenRect UILayout::Window(int width, int height) {
    return ScreenRect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
}

ScreenRect UILayout::SafeArea(int width, int height) {
    const UIInsets& i = safeInsets;
    return ScreenRect{i.left, i.bottom, std::max(0.0f, static_cast<float>(width) - i.left - i.right),
                      std::max(0.0f, static_cast<float>(height) - i.bottom - i.top)};
}

void UILayout::Reset() {
    referenceSize = Vector2(1080.0f, 1920.0f);
    safeInsets = UIInsets{};
}

}  // namespace lanehop
