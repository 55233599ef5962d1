// UISlider: a horizontal value between minValue and maxValue, set by dragging along it or, while
// focused, by the left and right arrows (one step each). Drawn as a track, its filled part and a knob.
#pragma once

#include <functional>

#include "platform/render/Color.h"
#include "platform/ui/UISelectable.h"

namespace lanehop {

class UISlider : public UISelectable {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float step = 0.1f;  // of the range, per arrow press
    std::function<void(float value)> onValueChanged;
    Color trackColor{0.2f, 0.2f, 0.24f, 0.85f};
    Color fillColor{0.30f, 0.62f, 1.0f, 1.0f};
    Color knobColor{1.0f, 1.0f, 1.0f, 1.0f};

    UISlider() { pressedScale = 1.0f; }

    float value() const { return value_; }
    // Clamped to the range; onValueChanged only when the value changes.
    void SetValue(float v);
    float normalizedValue() const;

    void OnPointerDown(const Vector2& position) override;
    void OnPointerDrag(const Vector2& position, bool inside) override;
    bool OnNavigate(const Vector2& direction) override;
    void OnSubmit() override {}
    void Paint(UIPaint& paint) override;

protected:
    void OnClick() override {}

private:
    void SetFromPointer(const Vector2& position);
    float value_ = 0.0f;
};

}  // namespace lanehop
