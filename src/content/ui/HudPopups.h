// HudPopups: the state machines of the HUD's pop-ups and the pose that shows them. Each machine has
// the states "Hidden" (default), "Show", "Shown" and "Hide"; a show trigger pops the card in from any
// state, a hide trigger sends it out, and triggers a state has no use for are soaked up so that a late
// hide never swallows the next show.
#pragma once

#include <string_view>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/UIRect.h"

namespace lanehop {

class HudPopups {
public:
    static constexpr float kShowTime = 0.3f;
    static constexpr float kHideTime = 0.25f;

    // Triggers "ShowPowerUp" and "HidePowerUps".
    static const AnimatorController& PowerUpController();
    // Triggers "ShowHighestScore" and "HideHighestScore".
    static const AnimatorController& HighestScoreController();
    // Triggers "NewPosition" (moves in) and "Previous" (moves out).
    static const AnimatorController& MissionNoticeController();

    // Puts the machine on holder (which stays active) and lets its states show the card, a child
    // of holder placed where it shows: hidden it is off; it comes from, and goes back to, its place
    // plus hiddenOffset, growing from small too when pop is set.
    static Animator& Attach(GameObject& holder, UIRect& card, const AnimatorController& controller,
                            Vector2 hiddenOffset, bool pop);
};

}  // namespace lanehop
