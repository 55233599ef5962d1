#include "runner/AutoPilot.h"

#include "core/GameController.h"
#include "menus/MainMenuScreens.h"
#include "platform/input/InputSystem.h"
#include "runner/InputController.h"
#include "runner/PlayerController.h"

namespace lanehop {

void AutoPilot::Start() {
    nextAction_ = Time::time + startDelay;
}

void AutoPilot::Press(int keyCode) {
    if (!input) return;
    input->QueueKeyDown(keyCode);
    heldKey_ = keyCode;
}

void AutoPilot::PressPlay() {
    played_ = true;
    if (MainMenuScreens* menu = MainMenuScreens::main) menu->OnButtunClick("PlayButton");
}

void AutoPilot::Update() {
    // A key goes down in one frame and up in the next, like a quick tap.
    if (heldKey_ && input) {
        input->QueueKeyUp(heldKey_);
        heldKey_ = 0;
    }
    if (Time::time < nextAction_) return;
    nextAction_ = Time::time + Random::Range(minGap, maxGap);
    if (!played_) {
        PressPlay();
        return;
    }
    const GameController* gc = GameController::Static;
    if (steer && gc && gc->currentGameState == GameState::Playing) Act();
}

void AutoPilot::Act() {
    const InputController* in = InputController::Static;
    const PlayerController* pc = in ? in->playerScript.get() : nullptr;
    if (!pc) return;
    const int lane = static_cast<int>(pc->currentLane);
    switch (Random::Range(0, 4)) {
        case 0:
            Press(ToInt(lane > 0 ? KeyCode::LeftArrow : KeyCode::RightArrow));
            break;
        case 1:
            Press(ToInt(lane < 2 ? KeyCode::RightArrow : KeyCode::LeftArrow));
            break;
        case 2:
            Press(ToInt(KeyCode::Space));
            break;
        default:
            Press(ToInt(KeyCode::DownArrow));
            break;
    }
}

}  // namespace lanehop
