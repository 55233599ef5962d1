/*
 * Answers the game's questions about keys, mouse buttons and touches from the state that
 * InputSystem publishes. Key and button queries all end in HasFlag, which tests one bit of the
 * key's byte. Nothing here changes that state, so answers stay the same between two input stages.
 */
#include "platform/input/Input.h"

#include <utility>

namespace lanehop {

bool Input::HasFlag(int code, std::uint8_t flag) {
    // Also catches the -1 from MouseButtonCode, so an unsupported button reads as not pressed.
    if (code < 0 || code >= kKeyCodeCount) return false;
    return (keys_[static_cast<std::size_t>(code)] & flag) != 0;
}

bool Input::GetKey(int code) {
    return HasFlag(code, kHeld);
}
bool Input::GetKeyDown(int code) {
    return HasFlag(code, kDown);
}
bool Input::GetKeyUp(int code) {
    return HasFlag(code, kUp);
}

namespace {
// Buttons beyond the middle one are not reported; they must not alias other key codes.
int MouseButtonCode(int button) {
    return (button >= 0 && button <= 2) ? ToInt(KeyCode::Mouse0) + button : -1;
}
}  // namespace

bool Input::GetMouseButton(int button) {
    return GetKey(MouseButtonCode(button));
}
bool Input::GetMouseButtonDown(int button) {
    return GetKeyDown(MouseButtonCode(button));
}
bool Input::GetMouseButtonUp(int button) {
    return GetKeyUp(MouseButtonCode(button));
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount) return Touch{};
    return touches_[static_cast<std::size_t>(index)];
}

bool Input::IsPointerOverGameObject(int pointerId) {
    // An empty function tests false, so without a registered test the answer is false and no call
    // is made.
    return pointerOverUi_ && pointerOverUi_(pointerId);
}

void Input::SetPointerOverUiTest(std::function<bool(int pointerId)> test) {
    pointerOverUi_ = std::move(test);
}

bool Input::TryGetPointerPosition(int pointerId, Vector2& position) {
    if (pointerId == kMousePointerId) {
        position = Vector2(mousePosition.x, mousePosition.y);
        return true;
    }
    // Entries past touchCount are blank and must not be matched.
    for (int i = 0; i < touchCount; ++i) {
        const Touch& t = touches_[static_cast<std::size_t>(i)];
        if (t.fingerId != pointerId) continue;
        position = t.position;
        return true;
    }
    return false;
}

}  // namespace lanehop
