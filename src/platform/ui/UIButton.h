// UIButton: a pressable widget. A release inside delivers its object's name to onClick, or to its
// panel's dispatcher (UIPanel::onButton); a release outside does nothing. It draws through the
// sprite on its object: tinted by look and, where set, swapped to the pressed or disabled sprite.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/UISelectable.h"

namespace lanehop {

class UIButton : public UISelectable {
public:
    std::string normalSprite;    // empty: the sprite's own
    std::string pressedSprite;   // empty: the normal one
    std::string disabledSprite;  // empty: the normal one
    // For held controls: the name when a press starts on the button and when it ends anywhere.
    std::function<void(std::string_view buttonName)> onPress;
    std::function<void(std::string_view buttonName)> onRelease;

    const std::string& LookSprite(const std::string& own) const override;
    void OnPointerDown(const Vector2& position) override;
    void OnPointerUp(const Vector2& position, bool inside) override;
};

}  // namespace lanehop
