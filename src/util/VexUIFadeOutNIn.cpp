#include "util/VexUIFadeOutNIn.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace lanehop {

namespace {

// The object and the children switched on below it. Walks activeSelf rather than asking for the
// active components in children: while the object is being switched on, its children do not yet
// count as active, yet they are shown together with it.
template <class T>
void CollectShown(const GameObject& go, std::vector<T*>& out) {
    go.GetComponents(out);
    for (std::size_t i = 0; i < go.childObjectCount(); ++i) {
        const GameObject& child = go.childObject(i);
        if (child.activeSelf()) CollectShown(child, out);
    }
}

}  // namespace

void VexUIFadeOutNIn::Awake() {
    RegisterMessage("fadeIn", &VexUIFadeOutNIn::fadeIn);
}

void VexUIFadeOutNIn::OnEnable() {
    // The first enable comes before Start, which runs the show procedure itself.
    if (enabledCount > 0) ShowProcedure();
    ++enabledCount;
}

void VexUIFadeOutNIn::Start() {
    ShowProcedure();
}

void VexUIFadeOutNIn::Collect() {
    sprites_.clear();
    labels_.clear();
    CollectShown(gameObject(), sprites_);
    CollectShown(gameObject(), labels_);
}

void VexUIFadeOutNIn::ShowProcedure() {
    Collect();
    for (UISprite* s : sprites_) s->color.a = 0.0f;
    for (UILabel* l : labels_) {
        l->color.a = 0.0f;
        Debug::Log(l->gameObject().name);
    }
    fadeIn();
}

void VexUIFadeOutNIn::fadeIn() {
    Collect();
    fades_.clear();
    for (UISprite* s : sprites_) fades_.push_back({s, s->color.a});
    for (UILabel* l : labels_) {
        l->color.a = 1.0f;
        Debug::Log(l->gameObject().name);
    }
    if (fadeRoutine_ != 0) StopCoroutine(fadeRoutine_);
    fadeRoutine_ = 0;
    if (TimeToFadeIN <= 0.0f) {
        SetImageAlpha(1.0f);
        return;
    }
    fadeRoutine_ = StartCoroutine(FadeImages(Time::unscaledTimeAsDouble));
}

void VexUIFadeOutNIn::SetImageAlpha(float k) {
    for (const Fade& f : fades_) {
        if (UISprite* s = f.sprite.get()) s->color.a = f.from + (1.0f - f.from) * k;
    }
}

Routine VexUIFadeOutNIn::FadeImages(double startRealTime) {
    for (;;) {
        co_await NextFrame{};
        const double elapsed = Time::unscaledTimeAsDouble - startRealTime;
        const float k = std::min(1.0f, static_cast<float>(elapsed / TimeToFadeIN));
        SetImageAlpha(k);
        if (k >= 1.0f) break;
    }
    fadeRoutine_ = 0;
}

}  // namespace lanehop
