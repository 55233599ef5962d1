// TutorialContent: the swipe tutorial of the first runs on the portrait reference canvas: the
// instruction line high up, one arrow at a time in the middle of the road, and on the last step a
// throw control where the HUD's own one sits.
#pragma once

namespace lanehop {

class GameObject;
class Tutorials;

class TutorialContent {
public:
    // Builds the tutorial under parent and returns it; its hud (hidden while it runs) is for the caller
    // to set. Build it before the HUD among parent's children: then it decides whether the HUD shows
    // before the HUD wakes.
    static Tutorials& Build(GameObject& parent);
};

}  // namespace lanehop
