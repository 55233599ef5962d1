// UIPanel: a group of widgets that answers for them. Buttons below it without an onClick of their
// own deliver their object's name to onButton, so one dispatcher compares names for the whole
// panel. The topmost visible panel with navigation on owns the keyboard and pad: arrows move the
// focus between its buttons, Return presses, Escape (pad B, the phone's back key) calls onBack.
#pragma once

#include <functional>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace lanehop {

class GameObject;
class UISelectable;

class UIPanel : public Component {
public:
    UIPanel();

    std::function<void(std::string_view buttonName)> onButton;
    std::function<void()> onBack;
    bool navigation = true;
    // Focused first when the keyboard is used; else the top-left button.
    Handle<UISelectable> firstSelected;

    // The panel on the object or its nearest ancestor with one, or nullptr.
    static UIPanel* Of(const GameObject& object);
};

}  // namespace lanehop
