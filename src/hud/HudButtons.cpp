#include "hud/HudButtons.h"

#include "core/GameController.h"
#include "hud/Vex_IngameUiControl.h"
#include "menus/SoundController.h"
#include "platform/engine/Time.h"
#include "platform/ui/UIPanel.h"
#include "runner/InputController.h"

namespace lanehop {

namespace {
void Click() {
    if (SoundController* s = SoundController::Static) s->playSoundFromName("Click");
}
}  // namespace

void HudButtons::Awake() {
    if (UIPanel* panel = UIPanel::Of(gameObject())) {
        panel->onButton = [this](std::string_view name) { OnButton(name); };
    }
    // Thrown on the press, not the release: a quick tap must not lag behind the run.
    if (UIButton* b = throwButton.get()) {
        b->onPress = [this](std::string_view) { Throw(); };
        b->onClick = [](std::string_view) {};
    }
}

// A HUD hidden mid-pause (the run ended) leaves no page up for the next time it shows.
void HudButtons::OnDisable() {
    if (paused_) Resume();
}

void HudButtons::OnButton(std::string_view buttonName) {
    if (buttonName == "Throw") {
        Throw();
    } else if (buttonName == "Pause") {
        if (paused_) {
            Resume();
        } else {
            Pause();
        }
        Click();
    } else if (buttonName == "NoGiveUp") {
        Resume();
        Click();
    }
}

void HudButtons::Throw() {
    if (InputController* input = InputController::Static) input->ThrowShuriken();
}

// Only a running run pauses: not the intro, not while the runner is down.
void HudButtons::Pause() {
    GameController* gc = GameController::Static;
    if (paused_ || !gc || gc->currentGameState != GameState::Playing || Vex_IngameUiControl::isGameEnd)
        return;
    if (Time::timeScale == 0.0f) return;
    paused_ = true;
    resumeTimeScale_ = Time::timeScale;
    Time::timeScale = 0.0f;
    gc->currentGameState = GameState::Pause;
    if (GameObject* page = pausePage.get()) page->SetActive(true);
}

void HudButtons::Resume() {
    if (!paused_) return;
    paused_ = false;
    Time::timeScale = resumeTimeScale_;
    GameController* gc = GameController::Static;
    if (gc && gc->currentGameState == GameState::Pause) gc->currentGameState = GameState::Playing;
    if (GameObject* page = pausePage.get()) page->SetActive(false);
}

}  // namespace lanehop
