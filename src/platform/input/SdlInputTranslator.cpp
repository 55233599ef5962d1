/*
 * Turns SDL events into calls on an InputSystem's queue. Handle passes each event to a handler by
 * its type. Keys, secondary mouse buttons and controller input go through Hold, which merges
 * several devices into one press per key code; the primary button, motion, wheel and fingers are
 * queued directly, with positions first converted to game pixels. What is down at the moment is
 * remembered here, so that ReleaseAll can let go of it when the window loses focus.
 */
#include "platform/input/SdlInputTranslator.h"

#include <SDL.h>

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/input/InputSystem.h"

namespace lanehop {

SdlInputTranslator::SdlInputTranslator(InputSystem& input) : input_(input) {}

void SdlInputTranslator::SetWindowSize(int width, int height) {
    windowWidth_ = width;
    windowHeight_ = height;
}

// The scale is taken against the window size in force at this call, so the window size has to be
// set first. A window of 800 by 600 with a drawable of 1600 by 1200 gives 2 on both axes; a size
// of zero or less gives 1.
void SdlInputTranslator::SetDrawableSize(int width, int height) {
    const int w = windowWidth();
    const int h = windowHeight();
    scaleX_ = (w > 0 && width > 0) ? static_cast<float>(width) / static_cast<float>(w) : 1.0f;
    scaleY_ = (h > 0 && height > 0) ? static_cast<float>(height) / static_cast<float>(h) : 1.0f;
}

// A stored size of zero or less counts as not set and falls back to Screen.
int SdlInputTranslator::windowWidth() const {
    return windowWidth_ > 0 ? windowWidth_ : Screen::width;
}
int SdlInputTranslator::windowHeight() const {
    return windowHeight_ > 0 ? windowHeight_ : Screen::height;
}

// Window rows count down from the top; the game counts pixels up from the bottom row.
Vector2 SdlInputTranslator::WindowToPixels(int x, int y) const {
    // With a height of 600, row 599 becomes 0 and row 0 becomes 599; without the 1 the bottom row
    // would land on 1.
    const float up = static_cast<float>(windowHeight() - 1 - y);
    return Vector2(static_cast<float>(x) * scaleX_, up * scaleY_);
}

// SDL gives finger positions as fractions of the window, y down. Scaling by size minus one keeps a
// fraction of 1 on the last column: 800 wide at scale 1 gives 799, not 800.
Vector2 SdlInputTranslator::NormalisedToPixels(float x, float y) const {
    const float w = static_cast<float>(windowWidth() - 1) * scaleX_;
    const float h = static_cast<float>(windowHeight() - 1) * scaleY_;
    return Vector2(x * w, (1.0f - y) * h);
}

void SdlInputTranslator::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(e.key.keysym.sym, e.type == SDL_KEYDOWN, e.key.repeat != 0);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // A touch screen also sends made-up mouse events; its fingers come as finger events.
            if (e.button.which == SDL_TOUCH_MOUSEID) break;
            HandleMouseButton(e.button.button, e.type == SDL_MOUSEBUTTONDOWN, e.button.x, e.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) HandleMouseMotion(e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID) HandleWheel(e.wheel);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Touches made up from the mouse would double the mouse's own touch.
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            HandleFinger(e.type, e.tfinger.fingerId, e.tfinger.x, e.tfinger.y);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            HandleControllerButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            HandleControllerAxis(e.caxis.axis, e.caxis.value);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
            HandleControllerDevice(e.type, e.cdevice.which);
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(e.window.event, e.window.data1, e.window.data2);
            break;
        default:
            break;
    }
}

int SdlInputTranslator::KeyCodeFor(std::int32_t sdlKey) {
    // Letters, digits and the ASCII keys share their codes with the engine.
    if ((sdlKey >= SDLK_a && sdlKey <= SDLK_z) || (sdlKey >= SDLK_0 && sdlKey <= SDLK_9)) return sdlKey;
    // SDL numbers F1 to F12 in one run, as KeyCode does, so the offset carries over: F5 is 282 + 4
    // = 286.
    if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) return ToInt(KeyCode::F1) + (sdlKey - SDLK_F1);
    switch (sdlKey) {
        case SDLK_BACKSPACE:
            return ToInt(KeyCode::Backspace);
        case SDLK_TAB:
            return ToInt(KeyCode::Tab);
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return ToInt(KeyCode::Return);
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return ToInt(KeyCode::Escape);  // the phone's back key
        case SDLK_SPACE:
            return ToInt(KeyCode::Space);
        case SDLK_DELETE:
            return ToInt(KeyCode::Delete);
        case SDLK_UP:
            return ToInt(KeyCode::UpArrow);
        case SDLK_DOWN:
            return ToInt(KeyCode::DownArrow);
        case SDLK_RIGHT:
            return ToInt(KeyCode::RightArrow);
        case SDLK_LEFT:
            return ToInt(KeyCode::LeftArrow);
        case SDLK_RSHIFT:
            return ToInt(KeyCode::RightShift);
        case SDLK_LSHIFT:
            return ToInt(KeyCode::LeftShift);
        case SDLK_RCTRL:
            return ToInt(KeyCode::RightControl);
        case SDLK_LCTRL:
            return ToInt(KeyCode::LeftControl);
        case SDLK_RALT:
            return ToInt(KeyCode::RightAlt);
        case SDLK_LALT:
            return ToInt(KeyCode::LeftAlt);
        default:
            // Hold turns this value away, so an unmapped key queues nothing.
            return -1;
    }
}

// Each key code has one byte of holder bits, and an event is queued only when the byte leaves or
// reaches zero. Keyboard up arrow sets 1 and queues a press; the d-pad makes it 65 silently;
// letting go of the keyboard leaves 64, still silent; letting go of the d-pad gives 0 and queues
// the release.
void SdlInputTranslator::Hold(int code, std::uint8_t holder, bool down) {
    if (code < 0 || code >= kKeyCodeCount) return;
    std::uint8_t& h = holders_[static_cast<std::size_t>(code)];
    const bool was = h != 0;
    h = down ? static_cast<std::uint8_t>(h | holder) : static_cast<std::uint8_t>(h & ~holder);
    if (!was && h != 0) input_.QueueKeyDown(code);
    if (was && h == 0) input_.QueueKeyUp(code);
}

// Hold takes the whole mask at once, so a key loses several holders in one step with at most one
// release queued. A key that also has a holder outside the mask stays down.
void SdlInputTranslator::ReleaseHolders(std::uint8_t holders) {
    for (int code = 0; code < kKeyCodeCount; ++code) {
        if (holders_[static_cast<std::size_t>(code)] & holders) Hold(code, holders, false);
    }
}

void SdlInputTranslator::HandleKey(std::int32_t sdlKey, bool down, bool repeat) {
    // After ReleaseAll a key may still be physically down, and its repeats would otherwise count
    // as a new press.
    if (repeat) return;
    Hold(KeyCodeFor(sdlKey), kKeyboard, down);
}

void SdlInputTranslator::HandleMouseButton(int button, bool down, int x, int y) {
    // Stored before any return, so ReleaseAll can lift the pointer at the last known place.
    pointer_ = WindowToPixels(x, y);
    if (button == SDL_BUTTON_LEFT) {
        // Drops a second down, and also the real button up that arrives after ReleaseAll has
        // already lifted the pointer.
        if (down == pointerHeld_) return;
        pointerHeld_ = down;
        input_.QueuePointer(down ? InputSystem::PointerAction::Down : InputSystem::PointerAction::Up,
                            pointer_.x, pointer_.y);
        return;
    }
    // Queued ahead of the button so that the position is up to date when the press is applied.
    input_.QueuePointer(InputSystem::PointerAction::Move, pointer_.x, pointer_.y);
    if (button == SDL_BUTTON_RIGHT) Hold(ToInt(KeyCode::Mouse1), kMouse, down);
    if (button == SDL_BUTTON_MIDDLE) Hold(ToInt(KeyCode::Mouse2), kMouse, down);
}

void SdlInputTranslator::HandleMouseMotion(int x, int y) {
    pointer_ = WindowToPixels(x, y);
    input_.QueuePointer(InputSystem::PointerAction::Move, pointer_.x, pointer_.y);
}

void SdlInputTranslator::HandleWheel(const SDL_MouseWheelEvent& wheel) {
    // Natural scrolling reports flipped values; the game always counts y away from the user.
    const float flip = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    input_.QueueWheel(wheel.preciseX * flip, wheel.preciseY * flip);
}

void SdlInputTranslator::HandleFinger(std::uint32_t type, std::int64_t fingerId, float x, float y) {
    const Vector2 p = NormalisedToPixels(x, y);
    TouchPhase phase = TouchPhase::Moved;
    if (type == SDL_FINGERDOWN) phase = TouchPhase::Began;
    if (type == SDL_FINGERUP) phase = TouchPhase::Ended;
    // Tracking comes first so that a new finger has an entry for the loop below to fill with its
    // position. An ended finger is already gone by then and the loop finds nothing.
    TrackFinger(fingerId, phase != TouchPhase::Ended);
    for (int i = 0; i < fingerCount_; ++i) {
        if (fingers_[static_cast<std::size_t>(i)] == fingerId)
            fingerPositions_[static_cast<std::size_t>(i)] = p;
    }
    input_.QueueTouch(fingerId, phase, p.x, p.y);
}

// Motion counts as down too, so a finger first seen moving is added, while one already listed is
// not added twice.
void SdlInputTranslator::TrackFinger(std::int64_t fingerId, bool down) {
    int found = -1;
    for (int i = 0; i < fingerCount_; ++i) {
        if (fingers_[static_cast<std::size_t>(i)] == fingerId) found = i;
    }
    if (down && found < 0 && fingerCount_ < kMaxFingers) {
        fingers_[static_cast<std::size_t>(fingerCount_++)] = fingerId;
    } else if (!down && found >= 0) {
        // The last entry fills the gap, so order is not kept: removing 7 from 7, 8, 9 leaves 9, 8.
        // Counting down first makes fingerCount_ the index of that last entry.
        --fingerCount_;
        fingers_[static_cast<std::size_t>(found)] = fingers_[static_cast<std::size_t>(fingerCount_)];
        fingerPositions_[static_cast<std::size_t>(found)] =
            fingerPositions_[static_cast<std::size_t>(fingerCount_)];
    }
}

// B, Back and Start all mean Escape but have a bit each, so Escape stays down until the last of
// them is let go. The d-pad directions can share one bit because each drives a different key code.
void SdlInputTranslator::HandleControllerButton(int button, bool down) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Hold(ToInt(KeyCode::UpArrow), kPadDpad, down);
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Hold(ToInt(KeyCode::DownArrow), kPadDpad, down);
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Hold(ToInt(KeyCode::LeftArrow), kPadDpad, down);
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Hold(ToInt(KeyCode::RightArrow), kPadDpad, down);
        case SDL_CONTROLLER_BUTTON_A:
            return Hold(ToInt(KeyCode::Space), kPadA, down);
        case SDL_CONTROLLER_BUTTON_B:
            return Hold(ToInt(KeyCode::Escape), kPadB, down);
        case SDL_CONTROLLER_BUTTON_BACK:
            return Hold(ToInt(KeyCode::Escape), kPadBack, down);
        case SDL_CONTROLLER_BUTTON_START:
            return Hold(ToInt(KeyCode::Escape), kPadStart, down);
        default:
            return;
    }
}

void SdlInputTranslator::HandleControllerAxis(int axis, std::int16_t value) {
    // The raw value reaches -32768, which would come out slightly below -1 without the clamp.
    const float v = std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) UpdateStick(stickX_, v, KeyCode::LeftArrow, KeyCode::RightArrow);
    if (axis == SDL_CONTROLLER_AXIS_LEFTY) UpdateStick(stickY_, v, KeyCode::UpArrow, KeyCode::DownArrow);
}

// State times value is the travel in the held direction. From centre, 0.65 presses the positive
// key; 0.4 keeps it, being above the dead zone; 0.25 releases it. A flick from there to -0.8 gives
// a negative product, so the target becomes -1 at once.
void SdlInputTranslator::UpdateStick(int& state, float value, KeyCode negative, KeyCode positive) {
    int target = state;
    // Held directions let go only back in the centre zone (or when flicked straight past it).
    if (state == 0 || static_cast<float>(state) * value < kStickDeadZone) {
        target = value >= kStickPress ? 1 : (value <= -kStickPress ? -1 : 0);
    }
    if (target == state) return;
    // The old direction is released before the new one is pressed, so the stick never holds both
    // arrows of an axis.
    if (state != 0) Hold(ToInt(state > 0 ? positive : negative), kPadStick, false);
    if (target != 0) Hold(ToInt(target > 0 ? positive : negative), kPadStick, true);
    state = target;
}

// SDL's number is a device index when a controller is added but an instance id when it is removed,
// hence the two different lookups. A controller has to be opened before SDL reports its buttons
// and axes.
void SdlInputTranslator::HandleControllerDevice(std::uint32_t type, std::int32_t which) {
    if (type == SDL_CONTROLLERDEVICEADDED) {
        SDL_GameControllerOpen(which);
        return;
    }
    if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(which)) SDL_GameControllerClose(pad);
    ReleaseHolders(kPadHolders);
    // A direction left over here would make the next push the same way look unchanged, and it
    // would press nothing.
    stickX_ = 0;
    stickY_ = 0;
}

void SdlInputTranslator::HandleWindow(int windowEvent, int data1, int data2) {
    if (windowEvent == SDL_WINDOWEVENT_SIZE_CHANGED) SetWindowSize(data1, data2);
    if (windowEvent == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
}

void SdlInputTranslator::ReleaseAll() {
    // The mask covers all eight holder bits, so every held key code goes up.
    ReleaseHolders(0xFF);
    stickX_ = 0;
    stickY_ = 0;
    if (pointerHeld_) input_.QueuePointer(InputSystem::PointerAction::Up, pointer_.x, pointer_.y);
    pointerHeld_ = false;
    for (int i = 0; i < fingerCount_; ++i) {
        const Vector2 p = fingerPositions_[static_cast<std::size_t>(i)];
        // Canceled rather than Ended, as the finger was not really lifted.
        input_.QueueTouch(fingers_[static_cast<std::size_t>(i)], TouchPhase::Canceled, p.x, p.y);
    }
    fingerCount_ = 0;
}

}  // namespace lanehop
