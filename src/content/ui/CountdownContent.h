// CountdownContent: the start countdown, "3", "2", "1", "GO", one picture a second, big over the
// road ahead of the runner and over the HUD; when it goes away the run controller starts its schedule.
#pragma once

namespace lanehop {

class GameObject;

class CountdownContent {
public:
    static constexpr float kSide = 820.0f;  // reference units: a digit's picture at full size

    // Builds the countdown as the last child of hud, so it draws over the HUD and starts with it.
    static GameObject& Build(GameObject& hud);
};

}  // namespace lanehop
