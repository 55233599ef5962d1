// UIToggle: an on/off switch drawn as a rounded track with a knob. A click flips it, calls
// onValueChanged and delivers its name like a button (to onClick or the panel's dispatcher).
#pragma once

#include <functional>

#include "platform/render/Color.h"
#include "platform/ui/UISelectable.h"

namespace lanehop {

class UIToggle : public UISelectable {
public:
    bool isOn = false;
    std::function<void(bool isOn)> onValueChanged;
    Color onColor{0.30f, 0.78f, 0.36f, 1.0f};
    Color offColor{0.55f, 0.55f, 0.58f, 1.0f};
    Color knobColor{1.0f, 1.0f, 1.0f, 1.0f};

    // Sets the state without a click: onValueChanged is called, the name is not delivered.
    void SetIsOn(bool on);
    void Paint(UIPaint& paint) override;

protected:
    void OnClick() override;
};

}  // namespace lanehop
