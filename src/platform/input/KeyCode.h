// KeyCode: the engine's key numbers. Letters and digits are their ASCII codes, the arrows start at 273 and
// the mouse buttons at 323, so saved bindings and scripts can use plain numbers.
#pragma once

namespace lanehop {

enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,  // also the phone's back key
    Space = 32,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Delete = 127,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    F1 = 282,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    RightAlt = 307,
    LeftAlt = 308,
    Mouse0 = 323,  // primary button; also the first finger on a touch screen
    Mouse1 = 324,  // secondary (right) button
    Mouse2 = 325,  // middle button
};

// Key codes index fixed arrays; every code above is below this bound.
inline constexpr int kKeyCodeCount = 512;

constexpr int ToInt(KeyCode code) {
    return static_cast<int>(code);
}

}  // namespace lanehop
