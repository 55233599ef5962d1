#include "menus/MainMenu.h"

#include <string>

#include "core/GameData.h"
#include "menus/LegacyPanels.h"
#include "menus/MainMenuScreens.h"
#include "menus/StoreLinks.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/Clipboard.h"
#include "platform/sdk/UrlOpener.h"
#include "services/MobileAdsManager.h"

namespace lanehop {

namespace {
constexpr int kNeverSleep = -1;

void SetScreen(MainMenuScreens::MenuScreens screen) {
    MainMenuScreens::currentScreen = screen;
}
}  // namespace

void MainMenu::Start() {
    Screen::sleepTimeout = kNeverSleep;
    Time::timeScale = 1.0f;
    // The handler sits in the game scene, which every replay reloads: the replays in a row are
    // counted across those reloads and start afresh only on a load that is no replay.
    if (!GameData::PlayAgain) GameData::restartGameNum = 0;
}

void MainMenu::OnButtunClick(std::string_view ButtonName) {
    using Screens = MainMenuScreens::MenuScreens;
    if (ButtonName == "Play") {
        LegacyPanels::Click();
        LegacyPanels::Hide(MainMenuParent);
        LegacyPanels::Show(loadingParent);
    } else if (ButtonName == "SelectScene") {
        OpenMap();
    } else if (ButtonName == "Store") {
        LegacyPanels::Show(StoreMunuParent);
        LegacyPanels::Hide(MainMenuParent);
        if (MobileAdsManager* ads = MobileAdsManager::main) ads->ShowBannerAds();
        LegacyPanels::Click();
        SetScreen(Screens::StoreMenu);
    } else if (ButtonName == "Missions") {
        LegacyPanels::Hide(MainMenuParent);
        LegacyPanels::Click();
        SetScreen(Screens::StoreMenu);
    } else if (ButtonName == "Credits") {
        LegacyPanels::Click();
        LegacyPanels::Hide(MainMenuParent);
        SetScreen(Screens::CredtsMenu);
    } else if (ButtonName == "Exit") {
        LegacyPanels::Click();
        LegacyPanels::Show(exitParent);
        LegacyPanels::Hide(MainMenuParent);
        LegacyPanels::Hide(totalCoinsParent);
    } else if (ButtonName == "More") {
        UrlOpener::Open(StoreLinks::MoreAppsAddress);
    } else if (ButtonName == "Share") {
        Share();
    } else if (ButtonName == "Review") {
        UrlOpener::Open(StoreLinks::DetailsLink(Application::identifier));
    }
}

void MainMenu::OpenMap() {
    LegacyPanels::Click();
    ++GameData::clickSelectScene;
    if (GameData::clickSelectScene == 2 || GameData::clickSelectScene == 4) AskForAd();
    // Without the map in the build the engine logs the name and the menu stays.
    SceneManager::LoadScene(kMapScene);
}

void MainMenu::AskForAd() {
    MobileAdsManager* ads = MobileAdsManager::main;
    if (!ads) return;
    if (ads->IsInterstitialReady()) {
        ads->ShowInterstitialAds();
    } else {
        ads->ShowVideoAd();
    }
}

// A desktop has no share sheet: the message waits on the clipboard, as the main menu's does.
void MainMenu::Share() {
    const std::string link = StoreLinks::DetailsLink(Application::identifier);
    if (!link.empty()) Clipboard::SetText(StoreLinks::ShareText(link));
}

}  // namespace lanehop
