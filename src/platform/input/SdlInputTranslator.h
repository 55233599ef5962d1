// SdlInputTranslator: turns SDL's keyboard, mouse, wheel, finger and game controller events into
// InputSystem events. It only reads the events it is given (no SDL call except opening and closing
// controllers), so tests build SDL_Event values by hand.
#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/Math.h"
#include "platform/input/KeyCode.h"

union SDL_Event;
struct SDL_MouseWheelEvent;

namespace lanehop {

class InputSystem;

class SdlInputTranslator {
public:
    // A stick direction presses its arrow key beyond kStickPress of full travel and releases it only once
    // the stick is back inside kStickDeadZone, so a wobbling stick gives one press per push.
    static constexpr float kStickPress = 0.6f;
    static constexpr float kStickDeadZone = 0.3f;

    explicit SdlInputTranslator(InputSystem& input);
    SdlInputTranslator(const SdlInputTranslator&) = delete;
    SdlInputTranslator& operator=(const SdlInputTranslator&) = delete;

    // SDL's window size; until it is set, Screen's size is used. Size changes of the window follow.
    void SetWindowSize(int width, int height);
    // The drawable size in pixels, where it differs from the window size (high-density screens).
    void SetDrawableSize(int width, int height);

    void Handle(const SDL_Event& event);

    // Lets go of every key, button, finger and the pointer this translator holds (the window lost focus).
    void ReleaseAll();

    // The engine key code of an SDL key code, or -1 for keys the game does not use.
    static int KeyCodeFor(std::int32_t sdlKey);

private:
    // Who holds a key: a key goes up only when its last holder lets go.
    enum Holder : std::uint8_t {
        kKeyboard = 1,
        kMouse = 2,
        kPadA = 4,
        kPadB = 8,
        kPadBack = 16,
        kPadStart = 32,
        kPadDpad = 64,
        kPadStick = 128,
    };
    static constexpr int kMaxFingers = 10;
    static constexpr std::uint8_t kPadHolders = kPadA | kPadB | kPadBack | kPadStart | kPadDpad | kPadStick;

    void Hold(int code, std::uint8_t holder, bool down);
    void ReleaseHolders(std::uint8_t holders);
    void HandleKey(std::int32_t sdlKey, bool down, bool repeat);
    void HandleMouseButton(int button, bool down, int x, int y);
    void HandleMouseMotion(int x, int y);
    void HandleWheel(const SDL_MouseWheelEvent& wheel);
    void HandleFinger(std::uint32_t type, std::int64_t fingerId, float x, float y);
    void HandleControllerButton(int button, bool down);
    void HandleControllerAxis(int axis, std::int16_t value);
    void HandleControllerDevice(std::uint32_t type, std::int32_t which);
    void HandleWindow(int windowEvent, int data1, int data2);
    void UpdateStick(int& state, float value, KeyCode negative, KeyCode positive);
    void TrackFinger(std::int64_t fingerId, bool down);
    Vector2 WindowToPixels(int x, int y) const;
    Vector2 NormalisedToPixels(float x, float y) const;
    int windowWidth() const;
    int windowHeight() const;

    InputSystem& input_;
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    std::array<std::uint8_t, kKeyCodeCount> holders_{};
    int stickX_ = 0;  // -1 left, 0 centred, +1 right
    int stickY_ = 0;  // -1 up, 0 centred, +1 down (SDL's y axis points down)
    bool pointerHeld_ = false;
    Vector2 pointer_{0.0f, 0.0f};
    std::array<std::int64_t, kMaxFingers> fingers_{};
    std::array<Vector2, kMaxFingers> fingerPositions_{};
    int fingerCount_ = 0;
};

}  // namespace lanehop
