// PanelClips: the show and hide clips every page's panel plays, as one shared state machine, and the
// pose that moves the panel's rect by them. States: "Idle" (the default: the panel as laid out, so a
// panel without a show clip simply appears), "Show" and "Hide", each holding its last frame once over.
// Triggers "Show" and "Hide" start their clips; a trigger the state has no use for is soaked up.
// Clips run on real time, so a page switches while the game is paused.
#pragma once

#include "platform/anim/AnimatorController.h"

namespace lanehop {

class GameObject;
class PanelAnim;

class PanelClips {
public:
    // Dialogs pop (grow and fade in), side panels slide in from the right, full-screen pages fade.
    enum class Style { Pop, Slide, Fade };

    static constexpr float kShowTime = 0.3f;
    static constexpr float kHideTime = 0.25f;

    static const AnimatorController& Controller();

    // Adds the Animator (on real time, posing the panel's UIRect in style) and the PanelAnim bound to
    // it. The panel's rect as it stands now is where the clips come from and go back to.
    static PanelAnim& Attach(GameObject& panel, Style style);
};

}  // namespace lanehop
