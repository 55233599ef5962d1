#include "menus/PanelAnim.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/UIRect.h"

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

// A clip cut short by the object going off (or away) never reaches its end: it stops counting here,
// and a hide cut short leaves the page taking input again for whoever shows it next.
void PanelAnim::OnDisable() {
    setIsPlaying(false);
    if (hiding_) {
        hiding_ = false;
        TakeInput(true);
    }
}

// A page on its way out is still drawn but takes no more presses, focus or back key.
void PanelAnim::Show(GameObject* object, bool visible) {
    if (!object) return;
    if (PanelAnim* panel = object->GetComponent<PanelAnim>()) {
        panel->SetVisible(visible, false);
    } else {
        object->SetActive(visible);
    }
}

void PanelAnim::SetVisible(bool visible, bool /*immediate*/) {
    GameObject& go = gameObject();
    if (visible && hiding_) {
        ShowAgain();
        return;
    }
    if (go.activeSelf() == visible) return;
    currentClip.clear();
    if (visible) {
        TakeInput(true);
        go.SetActive(true);
        if (!show.empty()) Play(show);
        return;
    }
    if (hide.empty()) {
        go.SetActive(false);
    } else {
        TakeInput(false);
        hiding_ = true;
        Play(hide);
    }
}

// Asked to show while its hide clip plays, the page turns back instead of going away: left to its
// hide, a quick close after an open would leave no page on screen at all.
void PanelAnim::ShowAgain() {
    hiding_ = false;
    currentClip.clear();
    TakeInput(true);
    if (!show.empty()) {
        Play(show);
        return;
    }
    if (clipRoutine_) StopCoroutine(clipRoutine_);
    clipRoutine_ = 0;
    setIsPlaying(false);
}

void PanelAnim::TakeInput(bool takes) {
    if (UIRect* r = gameObject().GetComponent<UIRect>()) r->interactable = takes;
}

void PanelAnim::Play(std::string_view clip) {
    currentClip = clip;
    // Out of sight under a hidden parent nothing animates, and a routine could not run there.
    if (!gameObject().activeInHierarchy()) {
        if (clip == hide) Hidden();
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
    if (clip == hide) Hidden();
}

// Shown again some other way, the page takes input as before.
void PanelAnim::Hidden() {
    hiding_ = false;
    gameObject().SetActive(false);
    TakeInput(true);
}

}  // namespace lanehop
