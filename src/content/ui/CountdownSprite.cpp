/*
 * Late in each frame, copies the countdown's step, picture and scale onto a sprite and times both
 * the punch and the fade-out from the last step change; with one of the four handles empty it does
 * nothing.
 */
#include "content/ui/CountdownSprite.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISprite.h"
#include "track/CountDown.h"
#include "util/Equations.h"

namespace lanehop {

void CountdownSprite::LateUpdate() {
    CountDown* cd = countdown.get();
    MeshRenderer* q = quad.get();
    UISprite* s = picture.get();
    UIRect* r = rect.get();
    if (!cd || !q || !s || !r) return;
    if (cd->i != step_) {
        step_ = cd->i;
        age_ = 0.0f;
    } else {
        age_ += Time::deltaTime;
    }
    const Material* m = q->material();
    if (m && s->texture != m->mainTexture) s->texture = m->mainTexture;
    s->setEnabled(q->enabled() && s->texture != nullptr);
    r->scale = cd->transform().localScale().x / kFullScale * PunchAt(age_);
    // Time left before the next step: with punchCycle 1 and fade 0.2, an age of 0.9 leaves 0.1, so
    // alpha is 0.5. Without a cycle, left equals fade and the sprite stays opaque.
    const float left = cd->punchCycle > 0.0f ? cd->punchCycle - age_ : fade;
    s->color.a = fade > 0.0f ? std::clamp(left / fade, 0.0f, 1.0f) : 1.0f;
}

float CountdownSprite::PunchAt(float age) const {
    if (settle <= 0.0f || age >= settle) return 1.0f;
    // From 1 + punch down to 1, dipping a little below it before it settles.
    return Equations::EaseOutBack(age, 1.0f + punch, -punch, settle);
}

}  // namespace lanehop
