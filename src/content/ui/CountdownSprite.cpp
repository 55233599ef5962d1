/*
 * Mirrors the countdown onto a sprite once a frame, after the regular updates. A change of step
 * restarts the age, and that age drives both the punch in size and the fade in alpha.
 */
#include "content/ui/CountdownSprite.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISprite.h"
#include "track/CountDown.h"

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
    // With a cycle of 1 and a fade of 0.2, age 0.9 leaves 0.1 and alpha 0.5. Without a cycle, left
    // equals fade and the picture stays opaque.
    const float left = cd->punchCycle > 0.0f ? cd->punchCycle - age_ : fade;
    s->color.a = fade > 0.0f ? std::clamp(left / fade, 0.0f, 1.0f) : 1.0f;
}

float CountdownSprite::PunchAt(float age) const {
    if (settle <= 0.0f || age >= settle) return 1.0f;
    const float t = age / settle;
    // A damped cosine: down through 1 at a third of the way, a small overshoot, settled at the end.
    return 1.0f + punch * (1.0f - t) * (1.0f - t) * std::cos(t * 4.5f);
}

}  // namespace lanehop
