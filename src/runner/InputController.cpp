/*
 * Turns keys and pointer drags into runner actions, polled by Update while the game state is
 * Playing. Lane changes and rolls are called straight on the player, whereas a jump is only raised
 * as the isJump flag. toucheCount carries a press from frame to frame: 0 is idle, 1 is a drag
 * being followed, -1 is a press that gives no further gesture. Throws and the named button
 * handlers are called from outside Update, as AutoPilot does with ThrowShuriken, and so bypass its
 * Playing check.
 */
#include "runner/InputController.h"

#include <cmath>

#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "menus/SoundController.h"
#include "platform/engine/Application.h"
#include "platform/input/Input.h"
#include "platform/store/PrefsStore.h"
#include "runner/PlayerController.h"

namespace lanehop {

void InputController::Start() {
    Static = this;
    swipe_Initial_X = swipe_Initial_Y = swipe_Final_X = swipe_Final_Y = 0.0f;
    present_Input_X = present_Input_Y = 0.0f;
}

void InputController::OnDestroy() {
    // A newer instance may have taken Static over in its Start; that one must stay registered.
    if (Static == this) Static = nullptr;
}

// Flying is left out, so rolls and throws do nothing then; lane changes do not ask here.
bool InputController::RunnerAcceptsActions() const {
    const PlayerController* pc = playerScript.get();
    return pc &&
           (pc->CurrentState == PlayerStates::PlayerAlive || pc->CurrentState == PlayerStates::powerJump);
}

void InputController::Update() {
    const GameController* gc = GameController::Static;
    if (!gc || gc->currentGameState != GameState::Playing) return;
    if (Input::GetKeyDown(KeyCode::DownArrow)) RollPlayer();
    SpaceBar_Pressed();
    PlayerController* pc = playerScript.get();
    if (Input::GetKeyDown(KeyCode::RightArrow) && pc) pc->RightSideMoving();
    if (Input::GetKeyDown(KeyCode::LeftArrow) && pc) pc->LeftSideMoving();
    // Sampling comes before judging so the swipe uses this frame's position, and the release
    // resets last so the final frame of a drag still counts.
    TrackPointer();
    swipeDirection();
    if (Input::GetMouseButtonUp(0)) toucheCount = 0;
}

void InputController::TrackPointer() {
    const float x = Input::mousePosition.x;
    const float y = Input::mousePosition.y;
    if (Input::GetMouseButtonDown(0) && toucheCount == 0) {
        // A press that lands on a widget is the widget's: it gives no gesture until it ends.
        if (Input::IsPointerOverGameObject()) {
            toucheCount = -1;
            return;
        }
        swipe_Initial_X = swipe_Final_X = x;
        swipe_Initial_Y = swipe_Final_Y = y;
        toucheCount = 1;
    } else if (toucheCount == 1) {
        swipe_Final_X = x;
        swipe_Final_Y = y;
    }
}

void InputController::RollPlayer() {
    if (!RunnerAcceptsActions()) return;
    // Counts down once per accepted roll, starting from 0 when nothing is stored.
    PrefsStore::SetInt(PrefsKeys::MissionRollSlideCount,
                       PrefsStore::GetInt(PrefsKeys::MissionRollSlideCount, 0) - 1);
    playerScript->Slide_Roll();
}

void InputController::SpaceBar_Pressed() {
    // The up arrow is the keyboard's jump too, as players expect of arrow-key play.
    if (Input::GetKeyDown(KeyCode::Space) || Input::GetKeyDown(KeyCode::UpArrow)) isJump = true;
    if (Input::GetKeyUp(KeyCode::Space) || Input::GetKeyUp(KeyCode::UpArrow)) isJump = false;
}

void InputController::swipeDirection() {
    if (toucheCount != 1) return;
    const float dx = swipe_Final_X - swipe_Initial_X;
    const float dy = swipe_Final_Y - swipe_Initial_Y;
    present_Input_X = dx;
    present_Input_Y = dy;
    const float a = dy / dx;  // +-inf for a purely vertical drag, which counts as up or down
    angle = a;
    swipe_Distance = std::sqrt(dx * dx + dy * dy);
    // A drag must exceed this length: with a width of 500 and a sensitivity of 10, dx 30 and dy 40
    // give exactly 50 and still wait; dy 44 passes, and its slope of 1.47 makes it a jump.
    if (swipe_Distance <= static_cast<float>(Screen::width) / tSensitivity) return;
    PlayerController* pc = playerScript.get();
    if (dy > 0.0f && (a > 1.0f || a < -1.0f)) {
        isJump = true;
        swipeUp = true;
    } else if (dx > 0.0f && a > -1.0f && a < 1.0f) {
        swipeRight = true;
        if (pc) pc->RightSideMoving();
    } else if (dx < 0.0f && a > -1.0f && a < 1.0f) {
        swipeLeft = true;
        if (pc) pc->LeftSideMoving();
    } else if (dy < 0.0f && (a < -1.0f || a > 1.0f)) {
        swipeDown = true;
        RollPlayer();
    } else {
        toucheCount = 0;  // exactly diagonal: the rest of this press is ignored
        return;
    }
    // One press yields one gesture at most; the release in Update rearms it.
    toucheCount = -1;
}

void InputController::ThrowShuriken() {
    // Set before the state check, so even a refused throw raises it.
    stopTutorial = true;
    if (!RunnerAcceptsActions()) return;
    if (SoundController* s = SoundController::Static) s->playSoundFromName("Shuriken");
    if (GameController* gc = GameController::Static) gc->GenerateWeapon();
}

void InputController::Down_Button_Action_Perfrom(std::string_view ButtonName) {
    if (ButtonName == "Jump") isJump = true;
}

void InputController::UP_Button_Action_Perfrom(std::string_view ButtonName) {
    if (ButtonName == "Jump") isJump = false;
}

}  // namespace lanehop
