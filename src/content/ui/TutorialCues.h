// TutorialCues: keeps the tutorial's pictures moving: the shown arrow slides along its swipe, again
// and again, and on the throw step a pulsing throw control appears (the HUD, with its own throw
// button, is hidden while the tutorial runs).
#pragma once

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace lanehop {

class GameObject;
class Tutorials;
class UIRect;

class TutorialCues : public Component {
public:
    enum Arrow { Left, Right, Up, Down, kArrows };

    Handle<Tutorials> tutorial;
    std::array<Handle<UIRect>, kArrows> arrows;
    std::array<Vector2, kArrows> homes{};  // each arrow's offset at the middle of its slide
    Handle<GameObject> throwPad;
    Handle<UIRect> throwPadRect;
    float travel = 160.0f;  // reference units an arrow slides
    float period = 0.9f;    // game seconds of one slide

    static Vector2 Direction(int arrow);

    void Update() override;

private:
    float clock_ = 0.0f;
};

}  // namespace lanehop
