// UISelectable: the base of widgets that take presses and the focus (button, toggle, slider). The UI
// system routes the pointer and the keys to it; it tracks whether it is held and whether the pointer
// is still inside, and shows normal, pressed or disabled looks through its object's sprite.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/render/Color.h"
#include "platform/ui/UIWidget.h"

namespace lanehop {

class UISelectable : public UIWidget {
public:
    enum class Look { Normal, Pressed, Disabled };

    UISelectable();

    bool interactable = true;
    bool focusable = true;
    // Tints of the object's sprite per look, and the rect's scale while pressed.
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.6f};
    float pressedScale = 0.94f;

    // Gets this widget's name on a click; without it the name goes to the panel's onButton.
    std::function<void(std::string_view name)> onClick;

    Look look() const;
    bool pressed() const { return pressed_ && inside_; }
    // A press began on this widget and has not ended, wherever the pointer is now.
    bool held() const { return pressed_; }
    Color LookTint() const;
    // The sprite name to show for the current look, given the sprite's own.
    virtual const std::string& LookSprite(const std::string& own) const { return own; }
    float VisualScale() const override { return pressed() ? pressedScale : 1.0f; }

    // From the UI system. Positions are window pixels.
    virtual void OnPointerDown(const Vector2& position);
    virtual void OnPointerDrag(const Vector2& position, bool inside);
    virtual void OnPointerUp(const Vector2& position, bool inside);
    virtual void OnPointerCancel();
    // Return or pad A while focused.
    virtual void OnSubmit() { Click(); }
    // An arrow while focused; true when the widget used it (a slider's left and right).
    virtual bool OnNavigate(const Vector2& /*direction*/) { return false; }

    // Acts as a release inside would, if interactable.
    void Click();

protected:
    // What a click does; the default delivers the name.
    virtual void OnClick() { Deliver(); }
    // Hands the object's name to onClick, else to the panel's dispatcher.
    void Deliver();
    virtual void OnLookChanged() {}

private:
    bool pressed_ = false;
    bool inside_ = false;
};

}  // namespace lanehop
