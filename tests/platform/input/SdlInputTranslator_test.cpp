/*
 * Hands made-up SDL events to the translator and checks what reaches Input one frame later. The
 * translator turns keys, mouse, fingers and gamepad into queued events of the input system, and it
 * keeps state of its own: the window and drawable sizes, who is holding which key, and whether the
 * stick is pushed. Positions are flipped to count up from the bottom, so the fixture sets a 540 by
 * 960 window before each test. No SDL window is opened; small helpers fill in the event fields the
 * tests need.
 */
#include "platform/input/SdlInputTranslator.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

// SDL marks the key-downs it generates while a key is held with the repeat field, which sets them
// apart from a real press.
SDL_Event Key(bool down, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// The which field names the mouse. SDL puts SDL_TOUCH_MOUSEID there when it made the event from a
// finger.
SDL_Event MouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event MouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, with y growing downwards. The
// default device is an ordinary touch device, not the id SDL uses for touches made from the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event PadButton(bool down, Uint8 button) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = button;
    return e;
}

SDL_Event PadAxis(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

// For a size change, data1 is the new width and data2 the new height.
SDL_Event Window(Uint8 event, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

class SdlInputTranslatorTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        input.Reset();
        GameLoop::AddSystem(&input);
        sdl.SetWindowSize(540, 960);
    }
    void TearDown() override {
        input.Reset();
        // Screen::height is shared state and one test overwrites it, so the value saved when the
        // fixture was built is put back.
        Screen::height = savedHeight;
        EngineFixture::TearDown();
    }
    void Send(const SDL_Event& e) { sdl.Handle(e); }
    static void Frame() { Frames(1); }

    InputSystem input;
    // Must stay below the input member, because it is constructed from it and members are built in
    // the order they are declared.
    SdlInputTranslator sdl{input};
    int savedHeight = Screen::height;
};

TEST_F(SdlInputTranslatorTest, KeyboardKeysBecomeEngineKeyCodes) {
    struct Case {
        SDL_Keycode sym;
        KeyCode code;
    };
    const Case cases[] = {
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_F11, KeyCode::F11},
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},
        {SDLK_F1, KeyCode::F1},
    };
    for (const Case& c : cases) {
        // The lookup is checked alone and then through real events, so a failure shows whether the
        // table or the event handling is wrong.
        EXPECT_EQ(SdlInputTranslator::KeyCodeFor(c.sym), ToInt(c.code)) << SDL_GetKeyName(c.sym);
        Send(Key(true, c.sym));
        Frame();
        EXPECT_TRUE(Input::GetKeyDown(c.code)) << SDL_GetKeyName(c.sym);
        Send(Key(false, c.sym));
        // The release needs a frame of its own, and it leaves the key free for the next case;
        // Escape comes up twice in the table.
        Frame();
        EXPECT_TRUE(Input::GetKeyUp(c.code)) << SDL_GetKeyName(c.sym);
    }
    // These numbers are pinned because keys are also addressed by plain number, as in input
    // scripts and the gamepad table further down.
    EXPECT_EQ(ToInt(KeyCode::Space), 32);
    EXPECT_EQ(ToInt(KeyCode::Escape), 27);
    EXPECT_EQ(ToInt(KeyCode::UpArrow), 273);
    EXPECT_EQ(ToInt(KeyCode::DownArrow), 274);
    EXPECT_EQ(ToInt(KeyCode::RightArrow), 275);
    EXPECT_EQ(ToInt(KeyCode::LeftArrow), 276);
    EXPECT_EQ(ToInt(KeyCode::Mouse0), 323);
    // A key with no engine code gives -1.
    EXPECT_EQ(SdlInputTranslator::KeyCodeFor(SDLK_CAPSLOCK), -1);
}

TEST_F(SdlInputTranslatorTest, KeyRepeatDoesNotPressAgain) {
    Send(Key(true, SDLK_SPACE));
    Frame();
    // The key is still held from the first frame, so a repeat may neither press it again nor let
    // it go.
    Send(Key(true, SDLK_SPACE, true));
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
}

TEST_F(SdlInputTranslatorTest, WindowPixelsBecomePixelsCountedUpFromTheBottom) {
    struct Case {
        int windowW, windowH, drawableW, drawableH;
        int x, y;
        Vector2 expected;
    };
    // At window height 960, y 700 becomes 959 - 700 = 259. On the high-density screen that result
    // is then doubled to 518; scaling before the flip would give 1919 - 1400 = 519. A drawable
    // size of 0 by 0 means no scaling.
    const Case cases[] = {
        {540, 960, 0, 0, 0, 0, {0, 959}},  // top-left pixel
        {540, 960, 0, 0, 539, 959, {539, 0}},
        {540, 960, 0, 0, 100, 700, {100, 259}},
        {540, 960, 1080, 1920, 100, 700, {200, 518}},  // high-density screen: twice the pixels
        {300, 500, 0, 0, 10, 10, {10, 489}},
    };
    for (const Case& c : cases) {
        sdl.SetWindowSize(c.windowW, c.windowH);
        // The translator remembers both sizes, so each case sets both; otherwise the doubled scale
        // would carry over to the last case.
        sdl.SetDrawableSize(c.drawableW, c.drawableH);
        Send(MouseMotion(c.x, c.y));
        Frame();
        EXPECT_EQ(Vector2(Input::mousePosition), c.expected) << c.x << "," << c.y << " in " << c.windowH;
    }
}

TEST_F(SdlInputTranslatorTest, WithoutAWindowSizeTheScreenHeightIsUsedAndResizesFollow) {
    Screen::height = 800;
    // A new translator is needed because the fixture's own has already been told a window size.
    // With none set, the top row is 800 - 1 = 799, and after the resize event it is 600 - 1 = 599.
    SdlInputTranslator fresh(input);
    fresh.Handle(MouseMotion(0, 0));
    Frame();
    EXPECT_EQ(Input::mousePosition.y, 799.0f);
    fresh.Handle(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 400, 600));
    fresh.Handle(MouseMotion(0, 0));
    Frame();
    EXPECT_EQ(Input::mousePosition.y, 599.0f);
}

TEST_F(SdlInputTranslatorTest, MouseDragIsTheFirstTouchAndQuickClicksCountTaps) {
    std::vector<TouchPhase> phases;
    std::vector<Vector2> positions;
    const std::vector<SDL_Event> perFrame[] = {
        {MouseButton(true, 100, 860)},
        {MouseMotion(120, 850), MouseMotion(140, 840)},
        {},
        {MouseButton(false, 140, 840)},
    };
    for (const std::vector<SDL_Event>& events : perFrame) {
        for (const SDL_Event& e : events) Send(e);
        Frame();
        ASSERT_EQ(Input::touchCount, 1);
        phases.push_back(Input::GetTouch(0).phase);
        positions.push_back(Input::GetTouch(0).position);
    }
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary,
                                               TouchPhase::Ended}));
    // In the second frame two motions arrive and the touch shows just the last one, (140, 840),
    // which flips to 959 - 840 = 119.
    EXPECT_EQ(positions, (std::vector<Vector2>{{100, 99}, {140, 119}, {140, 119}, {140, 119}}));
    // The release came at the position the touch already had, so its last frame reports no
    // movement.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0.0f, 0.0f));

    // A double click: the second press comes 2 frames after the first release, 5 pixels away.
    Frames(3);
    Send(MouseButton(true, 300, 300));
    Frame();
    Send(MouseButton(false, 300, 300));
    Frames(2);
    // The first click was well away from the end of the drag, so the count restarted there and
    // this press makes it 2.
    Send(MouseButton(true, 305, 300));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

TEST_F(SdlInputTranslatorTest, OtherMouseButtonsAreKeysAndTouchMadeMouseEventsAreIgnored) {
    Send(MouseButton(true, 10, 10, SDL_BUTTON_RIGHT));
    // SDL can report one action twice, as a mouse event made from a finger or a finger event made
    // from the mouse. Both copies must be dropped, or a single press would count as two pointers.
    Send(MouseButton(true, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    Send(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID));
    Frame();
    // SDL's right button is number 3, while Input counts it as button 1.
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount, 0);
    Send(MouseButton(false, 10, 10, SDL_BUTTON_RIGHT));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
}

TEST_F(SdlInputTranslatorTest, FingersBecomeTouchesInPixels) {
    Send(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
    Send(Finger(SDL_FINGERDOWN, 78, 0.0f, 1.0f));
    Frame();
    ASSERT_EQ(Input::touchCount, 2);
    // Fractions are scaled by the last pixel index, 539 and 959, so 0 and 1 land exactly on the
    // edge pixels. A y of 0.25 from the top is 0.75 from the bottom.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(0.5f * 539.0f, 0.75f * 959.0f));
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(0.0f, 0.0f));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));  // the first finger is the primary pointer
    Send(Finger(SDL_FINGERMOTION, 77, 0.6f, 0.25f));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    Send(Finger(SDL_FINGERUP, 77, 0.6f, 0.25f));
    // The lifted finger is still listed in this frame, with phase Ended, and as the primary
    // pointer it releases button 0 too.
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(SdlInputTranslatorTest, GamepadButtonsBecomeArrowsSpaceAndEscape) {
    struct Case {
        Uint8 button;
        int code;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, 273},    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 274},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 275}, {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 276},
        {SDL_CONTROLLER_BUTTON_A, 32},           {SDL_CONTROLLER_BUTTON_B, 27},
        {SDL_CONTROLLER_BUTTON_BACK, 27},        {SDL_CONTROLLER_BUTTON_START, 27},
    };
    for (const Case& c : cases) {
        Send(PadButton(true, c.button));
        Frame();
        // The cast makes the button print as a number; a Uint8 would be printed as a character.
        EXPECT_TRUE(Input::GetKeyDown(c.code)) << int(c.button);
        Send(PadButton(false, c.button));
        // Four of the buttons share Escape, so each must be released before the next is tried, or
        // that one would give no new down edge.
        Frame();
        EXPECT_TRUE(Input::GetKeyUp(c.code)) << int(c.button);
    }
    // A button without a mapping must produce no key at all.
    Send(PadButton(true, SDL_CONTROLLER_BUTTON_X));
    Frame();
    EXPECT_FALSE(Input::anyKeyDown);
}

TEST_F(SdlInputTranslatorTest, AKeyHeldFromTwoPlacesGoesUpWithTheLastOne) {
    // Left is held by the keyboard and the pad, Escape by two buttons of the same pad. Holders
    // therefore have to be told apart by button, not just by device.
    Send(Key(true, SDLK_LEFT));
    Send(PadButton(true, SDL_CONTROLLER_BUTTON_DPAD_LEFT));
    Send(PadButton(true, SDL_CONTROLLER_BUTTON_B));
    Send(PadButton(true, SDL_CONTROLLER_BUTTON_START));
    Frame();
    Send(Key(false, SDLK_LEFT));
    Send(PadButton(false, SDL_CONTROLLER_BUTTON_START));
    Frame();
    // One holder of each key has let go and the other has not, so neither key may be released yet.
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Send(PadButton(false, SDL_CONTROLLER_BUTTON_DPAD_LEFT));
    Send(PadButton(false, SDL_CONTROLLER_BUTTON_B));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

TEST_F(SdlInputTranslatorTest, StickGivesOnePressPerPushDespiteWobble) {
    // One axis value a frame; a push must cross 60 % and return inside 30 % before it can press again.
    const Sint16 values[] = {0,      10000, 20000,  26000, 18000, 21000, 12000, 5000,  // push right once
                             22000,  32767, -22000,  // again, then a flick left
                             -15000, -8000, -5000,  0};
    std::string rights;
    std::string lefts;
    // Each value gets its own frame, so a press and a release caused by neighbouring values cannot
    // merge.
    for (Sint16 v : values) {
        Send(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, v));
        Frame();
        rights +=
            Input::GetKeyDown(KeyCode::RightArrow) ? 'D' : (Input::GetKeyUp(KeyCode::RightArrow) ? 'U' : '.');
        lefts +=
            Input::GetKeyDown(KeyCode::LeftArrow) ? 'D' : (Input::GetKeyUp(KeyCode::LeftArrow) ? 'U' : '.');
    }
    // With a full range of 32767 the limits are about 19660 and 9830. 20000 presses, and the dips
    // to 18000 and 12000 stay above the lower limit, so nothing changes until 5000 releases. 22000
    // presses again, and -22000 lets right go and presses left in the same frame. Left holds at
    // -15000 and is released at -8000.
    EXPECT_EQ(rights, "..D....UD.U....");
    EXPECT_EQ(lefts, "..........D.U..");

    Send(PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -30000));  // SDL's stick y points down
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::UpArrow));
    // The jump from one end to the other skips the centre, so one event has to release Up and
    // press Down.
    Send(PadAxis(SDL_CONTROLLER_AXIS_LEFTY, 30000));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::UpArrow));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::DownArrow));
    Send(PadAxis(SDL_CONTROLLER_AXIS_RIGHTX, 30000));  // the right stick is not used
    Frame();
    // Down is still held by the left stick, so the check looks for new presses and not for held
    // keys.
    EXPECT_FALSE(Input::anyKeyDown);
}

TEST_F(SdlInputTranslatorTest, LosingFocusLetsGoOfEverything) {
    Send(Key(true, SDLK_SPACE));
    Send(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 30000));
    Send(MouseButton(true, 50, 50));
    Send(Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f));
    Frames(2);
    ASSERT_TRUE(Input::GetKey(KeyCode::Space));
    ASSERT_EQ(Input::touchCount, 2);
    // From here on no release events are sent, so the translator itself has to release the key,
    // the stick, the mouse button and the finger.
    Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::RightArrow));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The mouse went down first and is touch 0. Its touch ends normally, while the real finger's
    // touch is cancelled.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Canceled);
    // The ended and cancelled touches were still listed in the last frame; one more frame clears
    // them.
    Frame();
    EXPECT_FALSE(Input::anyKey);
    EXPECT_EQ(Input::touchCount, 0);
    // The stick counts as centred again: pushing it presses at once.
    Send(PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 30000));
    // The stick was let go without ever reporting a value near the centre. Had its pushed state
    // been kept, this event would change nothing and give no down edge.
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::RightArrow));
}

}  // namespace
}  // namespace lanehop::test
