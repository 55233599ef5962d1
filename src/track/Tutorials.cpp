/*
 * Walks a new player through left, right, up and down swipes and then a tap. One flag marks the
 * awaited step; completing it swaps the hint object and text and raises the next flag. A stored
 * count of showings decides on enable whether the lesson runs at all. Both the skipped and the
 * finished lesson end in ActivateCountDown, which restores the HUD and disables this component.
 */
#include "track/Tutorials.h"

#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/UILabel.h"
#include "runner/InputController.h"

namespace lanehop {

namespace {
void Show(Handle<GameObject>& go, bool on) {
    if (GameObject* g = go.get()) g->SetActive(on);
}

// A step is taken by its arrow key or by the swipe the input recorded; the swipe is consumed.
bool Took(KeyCode key, bool InputController::*swipe) {
    InputController* in = InputController::Static;
    const bool swiped = in && in->*swipe;
    if (!Input::GetKeyDown(key) && !swiped) return false;
    // Cleared even when the key took the step, so a swipe recorded alongside it cannot count
    // later.
    if (in) in->*swipe = false;
    return true;
}
}  // namespace

void Tutorials::OnEnable() {
    Show(tutorialParent, true);
    if (!GCScript) GCScript = GameController::Static;
    const int shown = PrefsStore::GetInt(PrefsKeys::Tutorials, PrefsKeys::TutorialsDefault);
    if (shown > kShownRuns) {
        ActivateCountDown();
        SetText("");
        return;
    }
    showTuto = true;
    Show(hud, false);
    Show(swipeLeft_Obj, true);
    SetText("Swipe to Move");
    swipeLeft = true;
    // Counted as the lesson opens, so one left halfway still uses up a showing.
    PrefsStore::SetInt(PrefsKeys::Tutorials, shown + 1);
}

void Tutorials::Update() {
    if (!showTuto) return;
    // The else-if chain takes at most one step per frame; a flag raised here is first tested on
    // the next Update.
    if (swipeLeft && Took(KeyCode::LeftArrow, &InputController::swipeLeft)) {
        Show(swipeLeft_Obj, false);
        Show(swiperight_Obj, true);
        SetText("Swipe to Move");
        swipeLeft = false;
        swipeRight = true;
    } else if (swipeRight && Took(KeyCode::RightArrow, &InputController::swipeRight)) {
        Show(swiperight_Obj, false);
        Show(swipeUp_Obj, true);
        SetText("Swipe up to Jump");
        swipeRight = false;
        swipeUp = true;
    } else if (swipeUp && Took(KeyCode::UpArrow, &InputController::swipeUp)) {
        Show(swipeUp_Obj, false);
        Show(swipeDown_Obj, true);
        SetText("Swipe Down to Roll");
        swipeUp = false;
        swipeDown = true;
    } else if (swipeDown && Took(KeyCode::DownArrow, &InputController::swipeDown)) {
        Show(swipeDown_Obj, false);
        SetText("Single Tap to throw Ball");
        swipeDown = false;
        doubleTap = true;
    } else if (doubleTap && InputController::Static && InputController::Static->stopTutorial) {
        SetText("");
        doubleTap = false;
        ActivateCountDown();
    }
}

void Tutorials::ActivateCountDown() {
    Show(hud, true);
    Show(tutorialParent, false);
    showTuto = false;
    setEnabled(false);
}

void Tutorials::SetText(std::string_view text) {
    if (UILabel* label = swipeInfo.get()) label->text = text;
}

}  // namespace lanehop
