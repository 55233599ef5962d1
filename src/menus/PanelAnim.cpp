#include "menus/PanelAnim.h"

#include "platform/engine/GameObject.h"

namespace lanehop {

namespace {
bool Live(const Animator* a) {
    return a && a->controller && a->isActiveAndEnabled();
}

// The animator takes triggers after LateUpdate; until it has, it still reports the state before.
bool TriggerPending(const Animator* a, const std::string& clip) {
    if (!Live(a) || !a->IsTriggerSet(clip)) return false;
    const AnimatorController& c = *a->controller;
    const int state = c.FindStateByHash(0, a->GetCurrentAnimatorStateInfo(0).fullPathHash);
    return c.HandlesTrigger(0, state, clip);
}

bool ClipRunning(const Animator* a) {
    return Live(a) && a->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.0f;
}
}  // namespace

void PanelAnim::setIsPlaying(bool playing) {
    if (_isPlaying == playing) return;
    _isPlaying = playing;
    uiAnimation += playing ? 1 : -1;
}

// A clip cut short by the object going off (or away) never reaches its end: it stops counting here.
void PanelAnim::OnDisable() {
    setIsPlaying(false);
}

void PanelAnim::SetVisible(bool visible, bool /*immediate*/) {
    GameObject& go = gameObject();
    if (go.activeSelf() == visible) return;
    currentClip.clear();
    if (visible) {
        go.SetActive(true);
        if (!show.empty()) Play(show);
        return;
    }
    if (hide.empty()) {
        go.SetActive(false);
    } else {
        Play(hide);
    }
}

void PanelAnim::Play(std::string_view clip) {
    currentClip = clip;
    // Out of sight under a hidden parent nothing animates, and a routine could not run there.
    if (!gameObject().activeInHierarchy()) {
        if (clip == hide) gameObject().SetActive(false);
        return;
    }
    // One clip at a time: the newer one decides when this panel is done.
    if (clipRoutine_) StopCoroutine(clipRoutine_);
    clipRoutine_ = StartCoroutine(PlayClipRoutine(std::string(clip)));
}

Routine PanelAnim::PlayClipRoutine(std::string clip) {
    setIsPlaying(true);
    if (Animator* a = anim.get()) a->SetTrigger(clip);
    do {
        co_await NextFrame{};
    } while (TriggerPending(anim.get(), clip));
    while (ClipRunning(anim.get())) co_await NextFrame{};
    co_await RealSeconds{kSettleTime};
    setIsPlaying(false);
    if (clip == hide) gameObject().SetActive(false);
}

}  // namespace lanehop
