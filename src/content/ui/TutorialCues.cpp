/*
 * Animates the tutorial's widgets each frame from one running clock: it slides the active arrows
 * around their homes, pulses the throw pad, and shows the pad while Tutorials has both showTuto
 * and doubleTap set. A widget whose handle is empty is skipped.
 */
#include "content/ui/TutorialCues.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/UIRect.h"
#include "track/Tutorials.h"

namespace lanehop {

Vector2 TutorialCues::Direction(int arrow) {
    switch (arrow) {
        case Left:
            return {-1.0f, 0.0f};
        case Right:
            return {1.0f, 0.0f};
        case Up:
            return {0.0f, 1.0f};
        default:
            return {0.0f, -1.0f};
    }
}

void TutorialCues::Update() {
    clock_ += Time::deltaTime;
    const float phase = period > 0.0f ? std::fmod(clock_, period) / period : 0.0f;
    // Quick out, then a short rest at the far end: reads as a flick of the finger.
    const float eased = 1.0f - (1.0f - std::min(phase * 1.4f, 1.0f)) * (1.0f - std::min(phase * 1.4f, 1.0f));
    for (int a = 0; a < kArrows; ++a) {
        UIRect* r = arrows[static_cast<std::size_t>(a)].get();
        if (!r || !r->gameObject().activeSelf()) continue;
        // eased - 0.5 runs from -0.5 to 0.5, so a travel of 160 slides the arrow from 80 before
        // its home to 80 past it; it gets there at 1 / 1.4, about 71% of the period.
        r->offset = homes[static_cast<std::size_t>(a)] + Direction(a) * travel * (eased - 0.5f);
    }
    const Tutorials* t = tutorial.get();
    const bool throwStep = t && t->showTuto && t->doubleTap;
    if (GameObject* pad = throwPad.get(); pad && pad->activeSelf() != throwStep) pad->SetActive(throwStep);
    if (UIRect* r = throwPadRect.get()) r->scale = 1.0f + 0.08f * std::sin(clock_ * 9.0f);
}

}  // namespace lanehop
