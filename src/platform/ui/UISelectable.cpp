/*
 * Follows a press from down to up or cancel and turns a release inside into a click. Drags,
 * releases and cancels do nothing unless a press was accepted first, and OnLookChanged runs as the
 * press begins, ends or crosses the widget's edge. By default a click hands the object's name to
 * onClick, or else to the panel's onButton.
 */
#include "platform/ui/UISelectable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UITags.h"

namespace lanehop {

UISelectable::UISelectable() {
    raycastTarget = true;
    AddTypeTags(UITags::kSelectable);
}

UISelectable::Look UISelectable::look() const {
    if (!interactable) return Look::Disabled;
    return pressed() ? Look::Pressed : Look::Normal;
}

Color UISelectable::LookTint() const {
    switch (look()) {
        case Look::Pressed:
            return pressedColor;
        case Look::Disabled:
            return disabledColor;
        case Look::Normal:
            break;
    }
    return normalColor;
}

void UISelectable::OnPointerDown(const Vector2& /*position*/) {
    if (!interactable) return;
    pressed_ = inside_ = true;
    OnLookChanged();
}

void UISelectable::OnPointerDrag(const Vector2& /*position*/, bool inside) {
    if (!pressed_ || inside_ == inside) return;
    inside_ = inside;
    OnLookChanged();
}

void UISelectable::OnPointerUp(const Vector2& /*position*/, bool inside) {
    if (!pressed_) return;
    // Cleared before the click, so a handler already sees the widget as released.
    pressed_ = inside_ = false;
    OnLookChanged();
    if (inside) Click();
}

void UISelectable::OnPointerCancel() {
    if (!pressed_) return;
    pressed_ = inside_ = false;
    OnLookChanged();
}

void UISelectable::Click() {
    // Checked again here, as OnSubmit arrives without a press.
    if (!interactable || !isActiveAndEnabled()) return;
    OnClick();
}

void UISelectable::Deliver() {
    const std::string_view name = gameObject().name;
    if (onClick) {
        onClick(name);
        return;
    }
    if (UIPanel* panel = UIPanel::Of(gameObject()); panel && panel->onButton) panel->onButton(name);
}

}  // namespace lanehop
