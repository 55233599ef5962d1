/*
 * Turns pointer events into press and release callbacks carrying the object's name, and picks the
 * sprite for the current look.
 */
#include "platform/ui/UIButton.h"

#include "platform/engine/GameObject.h"

namespace lanehop {

const std::string& UIButton::LookSprite(const std::string& own) const {
    const std::string& normal = normalSprite.empty() ? own : normalSprite;
    switch (look()) {
        case Look::Pressed:
            return pressedSprite.empty() ? normal : pressedSprite;
        case Look::Disabled:
            return disabledSprite.empty() ? normal : disabledSprite;
        case Look::Normal:
            break;
    }
    return normal;
}

// Comparing pressed() around the base call makes onPress fire only when this event starts the
// press.
void UIButton::OnPointerDown(const Vector2& position) {
    const bool was = pressed();
    UISelectable::OnPointerDown(position);
    if (!was && pressed() && onPress) onPress(gameObject().name);
}

// held() is read before the base class handles the release.
void UIButton::OnPointerUp(const Vector2& position, bool inside) {
    if (held() && onRelease) onRelease(gameObject().name);
    UISelectable::OnPointerUp(position, inside);
}

}  // namespace lanehop
