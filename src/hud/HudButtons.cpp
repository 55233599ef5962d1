#include "hud/HudButtons.h"

#include "core/GameController.h"
#include "hud/Vex_IngameUiControl.h"
#include "menus/MainMenuScreens.h"
#include "menus/SoundController.h"
#include "menus/UIAssistant.h"
#include "platform/engine/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/UIPanel.h"
#include "runner/InputController.h"

namespace lanehop {

namespace {
void Click() {
    if (SoundController* s = SoundController::Static) s->playSoundFromName("Click");
}

void ShowPage(std::string_view name) {
    if (UIAssistant* pages = UIAssistant::main) pages->ShowPage(name);
}
}  // namespace

void HudButtons::Awake() {
    if (UIPanel* panel = UIPanel::Of(gameObject())) {
        panel->onButton = [this](std::string_view name) { OnButton(name); };
        panel->onBack = [this] { OnButton("Pause"); };
    }
    if (GameObject* page = pausePage.get()) {
        if (auto* panel = page->GetComponent<UIPanel>()) {
            panel->onButton = [this](std::string_view name) { OnButton(name); };
            panel->onBack = [this] { OnButton("NoGiveUp"); };
        }
    }
    // Thrown on the press, not the release: a quick tap must not lag behind the run.
    if (UIButton* b = throwButton.get()) {
        b->onPress = [this](std::string_view) { Throw(); };
        b->onClick = [](std::string_view) {};
    }
}

void HudButtons::Update() {
    if (Input::GetKeyDown(KeyCode::P)) OnButton("Pause");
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
    } else if (MainMenuScreens* menu = MainMenuScreens::main) {
        menu->OnButtunClick(buttonName);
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
    ShowPage("PauseMenu");
    MainMenuScreens::currentScreen = MainMenuScreens::MenuScreens::PauseMenu;
    gc->currentGameState = GameState::Pause;
}

// Back at the run's own scale: the run speeds up as it goes, and 1 would slow it down again.
void HudButtons::Resume() {
    if (!paused_) return;
    paused_ = false;
    Time::timeScale = resumeTimeScale_;
    ShowPage("hud");
    MainMenuScreens::currentScreen = MainMenuScreens::MenuScreens::HudMenu;
    GameController* gc = GameController::Static;
    if (gc && gc->currentGameState == GameState::Pause) gc->currentGameState = GameState::Playing;
}

}  // namespace lanehop
