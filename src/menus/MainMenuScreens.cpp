#include "menus/MainMenuScreens.h"

#include "core/GameController.h"
#include "core/GameData.h"
#include "menus/SoundController.h"
#include "menus/UIAssistant.h"
#include "runner/InputController.h"
#include "runner/PlayerCamera.h"
#include "runner/PlayerController.h"
#include "runner/ProgressBar.h"

namespace lanehop {

namespace {
void ShowPage(std::string_view name) {
    if (UIAssistant* pages = UIAssistant::main) pages->ShowPage(name);
}

void HidePage(std::string_view name) {
    if (UIAssistant* pages = UIAssistant::main) pages->HidePage(name);
}

void ReloadScene() {
    SceneManager::LoadSceneAsync(SceneManager::GetActiveScene().name);
}
}  // namespace

void MainMenuScreens::Awake() {
    main = this;
    RegisterMessage("PlayAgain", &MainMenuScreens::PlayAgain);
    RegisterMessage("ShowHudMenu", &MainMenuScreens::ShowHudMenu);
}

void MainMenuScreens::OnDestroy() {
    if (main == this) main = nullptr;
}

void MainMenuScreens::Start() {
    Time::timeScale = 1.0f;
    currentScreen = MenuScreens::MainMenu;
    DeActive();
    ShowPage("MainPanel");
    if (GameData::PlayAgain) Invoke("PlayAgain", 0.5f);
}

void MainMenuScreens::DeActive() {
    for (Handle<GameObject>* panel :
         {&MainMenuParent, &LoadingMenuParent, &UnSufficentCoinsMenuParent, &StoreMenuParent, &missionsParent,
          &SettingParent, &ExitParent, &UnSufficentCoinsForPlayerSelect}) {
        if (*panel) (*panel)->SetActive(false);
    }
}

void MainMenuScreens::PlayClick() {
    if (SoundController* s = SoundController::Static) s->playSoundFromName("Click");
}

void MainMenuScreens::OnButtunClick(std::string_view ButtonName) {
    if (ButtonName == "PlayButton") {
        GameData::restartGameNum = 0;
        PlayClick();
        HidePage("MainPanel");
        if (GameController* gc = GameController::Static) gc->currentGameState = GameState::Ready;
        ReadyGo();
    } else if (ButtonName == "PlayAgain") {
        ++GameData::restartGameNum;
        PlayClick();
        // Every run after the first starts from a fresh game scene; the new menu starts it.
        ReloadScene();
        GameData::PlayAgain = true;
    } else if (ButtonName == "Home") {
        PlayClick();
        // A fresh game scene without the replay flag opens on the main menu.
        ReloadScene();
    }
}

void MainMenuScreens::PlayAgain() {
    GameData::PlayAgain = false;
    HidePage("MainPanel");
    if (GameController* gc = GameController::Static) gc->currentGameState = GameState::Ready;
    ReadyGo();
}

void MainMenuScreens::ReadyGo() {
    const int c = GameData::CurrentScenePlayer;
    if (c >= 0 && c <= 3) {
        if (GameObject* setup = ScenePlayers[static_cast<std::size_t>(c)].get()) {
            PC = setup->GetComponentInChildren<PlayerController>();
            if (Transform* house = setup->transform().Find("House")) Object::Destroy(&house->gameObject());
        }
        for (int i = 0; i < 4; ++i) {
            if (i != c && ScenePlayers[static_cast<std::size_t>(i)])
                Object::Destroy(ScenePlayers[static_cast<std::size_t>(i)].get());
        }
    }
    PlayerController* pc = PC.get();
    if (InputController* input = InputController::Static) input->playerScript = pc;
    if (SoundController* s = SoundController::Static) s->ChangeBackgroundMusic(c + 1);
    if (CurvedController) CurvedController->SetActive(true);
    if (pc && PlayerCamera::Static) StartCoroutine(PlayerCamera::Static->CameraReadyGo(*pc));
    if (pc && GameController::Static) GameController::Static->GameReady(*pc);
    if (pc) StartCoroutine(pc->PlayerReadyGo());
    if (ProgressBar::main) ProgressBar::main->playerScript = pc;
    if (SoundController* s = SoundController::Static) s->playSoundFromName("Event");
    Invoke("ShowHudMenu", 1.0f);
}

void MainMenuScreens::ShowHudMenu() {
    if (SoundController* s = SoundController::Static) {
        if (AudioSource* bg = s->bgSound.get()) bg->Play();
    }
    // The HUD's page hides the main menu's.
    ShowPage("hud");
    currentScreen = MenuScreens::HudMenu;
}

}  // namespace lanehop
