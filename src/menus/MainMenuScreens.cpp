/*
 * Runs the game scene's menus and the start of each run. A button name is looked up in kButtons,
 * and the method found there usually switches a page, plays the click and sets currentScreen,
 * which OnBackKey later reads to choose its way back. PlayButton and the delayed PlayAgain both
 * end in ReadyGo, which picks the runner, hands it to input, camera, game controller and progress
 * bar, and brings up the HUD a second later. The replay wish and the replay count sit in GameData,
 * because a replay reloads the scene and this object with it.
 */
#include "menus/MainMenuScreens.h"

#include <string>

#include "core/GameController.h"
#include "core/GameData.h"
#include "core/PrefsKeys.h"
#include "core/Purchases.h"
#include "core/TotalCoins.h"
#include "core/VexEvents.h"
#include "hud/Vex_IngameUiControl.h"
#include "menus/LocalNotifications.h"
#include "menus/MenuNotice.h"
#include "menus/PanelAnim.h"
#include "menus/SoundController.h"
#include "menus/StoreLinks.h"
#include "menus/UIAssistant.h"
#include "platform/engine/Application.h"
#include "platform/input/Input.h"
#include "platform/sdk/Clipboard.h"
#include "platform/sdk/UrlOpener.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/UISystem.h"
#include "runner/InputController.h"
#include "runner/PlayerCamera.h"
#include "runner/PlayerController.h"
#include "runner/ProgressBar.h"
#include "services/MobileAdsManager.h"
#include "services/MoreAppsHandler.h"

namespace lanehop {

namespace {
using MenuScreen = MainMenuScreens::MenuScreens;

// Without a page switcher in the scene this does nothing, so callers need no check of their own.
void ShowPage(std::string_view name) {
    if (UIAssistant* pages = UIAssistant::main) pages->ShowPage(name);
}

void HidePage(std::string_view name) {
    if (UIAssistant* pages = UIAssistant::main) pages->HidePage(name);
}

// A page's panel plays its clip; any other object simply appears or goes.
void SetShown(GameObject* panel, bool shown) {
    // Callers pass a handle's get() straight in, so an unassigned or destroyed panel arrives here
    // as null and is skipped.
    if (!panel) return;
    if (PanelAnim* anim = panel->GetComponent<PanelAnim>()) {
        anim->SetVisible(shown, false);
    } else {
        panel->SetActive(shown);
    }
}

void ShowBanner() {
    if (MobileAdsManager* ads = MobileAdsManager::main) ads->ShowBannerAds();
}

void HideBanner() {
    if (MobileAdsManager* ads = MobileAdsManager::main) ads->HideBannerAds();
}

void SetState(GameState state) {
    if (GameController* gc = GameController::Static) gc->currentGameState = state;
}

void ReloadScene() {
    SceneManager::LoadSceneAsync(SceneManager::GetActiveScene().name);
}

// The two names differ only in the case of the first letter. In PlayVideo, isRewardedAdReady goes
// with the ShowRewardedAd that takes a listener, and IsRewardedAdReady with the one without
// arguments, whose end is heard through RewardAdClosed.
bool RewardedVideoReady(const MobileAdsManager& ads) {
    return ads.isRewardedAdReady() || ads.IsRewardedAdReady();
}
}  // namespace

// Names must match the scene's button names exactly. Several close buttons share one method, so a
// change to CloseToMainMenu or CloseAndHideBanner reaches all the rows that point at it.
const MainMenuScreens::Row MainMenuScreens::kButtons[] = {
    {"PlayButton", &MainMenuScreens::PlayButton},
    {"PlayAgain", &MainMenuScreens::PlayAgainButton},
    {"Home", &MainMenuScreens::Home},
    {"Pause", &MainMenuScreens::Pause},
    {"NoGiveUp", &MainMenuScreens::NoGiveUp},
    {"GiveUp", &MainMenuScreens::GiveUp},
    {"CoinsContinues", &MainMenuScreens::CoinsContinues},
    {"VideoContinue", &MainMenuScreens::VideoContinue},
    {"CloseContinuePanel", &MainMenuScreens::CloseContinuePanel},
    {"NoCoinsGameOver", &MainMenuScreens::NoCoinsGameOver},
    {"Mission", &MainMenuScreens::Mission},
    {"Store", &MainMenuScreens::Store},
    {"Setting", &MainMenuScreens::Setting},
    {"Pets", &MainMenuScreens::Pets},
    {"CloseMission", &MainMenuScreens::CloseAndHideBanner},
    {"CloseStore", &MainMenuScreens::CloseAndHideBanner},
    {"CloseSetting", &MainMenuScreens::CloseAndHideBanner},
    {"CloseExit", &MainMenuScreens::CloseToMainMenu},
    {"CloseVideoPanel", &MainMenuScreens::CloseToMainMenu},
    {"CloseUnSufficentCoinsPanel", &MainMenuScreens::CloseToMainMenu},
    {"CloseUnSufficentCoinsPlayerselectPanel", &MainMenuScreens::CloseToMainMenu},
    {"CloseRewardCoinPanel", &MainMenuScreens::CloseRewardCoinPanel},
    {"Exit", &MainMenuScreens::Exit},
    {"ExitGame", &MainMenuScreens::ExitGame},
    {"Rate", &MainMenuScreens::Rate},
    {"More", &MainMenuScreens::More},
    {"Share", &MainMenuScreens::Share},
};

void MainMenuScreens::AdSubscription::Drop() {
    // The handle gives null once the manager is gone, and then there is nothing to unsubscribe
    // from. Clearing the handle afterwards means a second Drop removes nothing.
    if (MobileAdsManager* m = ads.get()) m->RewardAdClosed.Remove(id);
    ads.reset();
    id = 0;
}

void MainMenuScreens::Awake() {
    main = this;
    // These names are what Invoke uses in Start and ReadyGo; a renamed message has to change in
    // both places.
    RegisterMessage("PlayAgain", &MainMenuScreens::PlayAgain);
    RegisterMessage("ShowHudMenu", &MainMenuScreens::ShowHudMenu);
}

void MainMenuScreens::OnDestroy() {
    // Both handlers capture this object, so they must be off the ad manager's event before the
    // object goes.
    rewardAdClosed_.Drop();
    rewardAdClosed1_.Drop();
    // Another instance may have put itself here in its own Awake; its pointer must stay.
    if (main == this) main = nullptr;
}

void MainMenuScreens::Start() {
    // Pause sets the scale to 0, and neither Home nor PlayAgainButton restores it, so the freshly
    // loaded scene does.
    Time::timeScale = 1.0f;
    ScheduleReminder();
    currentScreen = MenuScreen::MainMenu;
    DeActive();
    ShowPage("MainPanel");
    // Set by PlayAgainButton before the reload. The main page is up for half a second, then
    // PlayAgain hides it and starts the run.
    if (GameData::PlayAgain) Invoke("PlayAgain", 0.5f);
    rewardedCoinPanel_.Connect(
        VexEvents::showRewardedCoinPanel,
        [this](std::string_view sender, const EventArgs& args) { showRewardedCoinPanel(sender, args); });
}

// Once a process: a fresh daily reminder replaces whatever an earlier launch left pending.
void MainMenuScreens::ScheduleReminder() {
    if (GameData::hasNotification) return;
    // The flag outlives scene reloads, so returning to the menu or replaying does not push the
    // reminder back.
    GameData::hasNotification = true;
    // Cancelling has to come first, or it would wipe out the reminder scheduled next. The same
    // 86400 s serve as delay and interval: the first showing is a day from now, the following ones
    // a day apart.
    LocalNotifications::CancelAll();
    LocalNotifications::Schedule(LocalNotifications::NewId(), Application::productName, kReminderMessage,
                                 kReminderDelay, kReminderDelay);
}

// With the widget kit the back key comes through the panel on top (OnBackKey), so a page of its
// own (the leaderboard) answers it first.
void MainMenuScreens::Update() {
    UpdateVideoGift();
    if (!UISystem::Current() && Input::GetKeyDown(KeyCode::Escape)) OnBackKey();
}

void MainMenuScreens::UpdateVideoGift() {
    const MobileAdsManager* ads = MobileAdsManager::main;
    const bool ready = ads && RewardedVideoReady(*ads);
    // The icons are touched only when readiness changes, not each frame. With no ad manager, ready
    // is false; as the flag also starts false, the icons keep the state the scene gave them until
    // a video first becomes ready.
    if (ready == isShowVideoGift) return;
    isShowVideoGift = ready;
    for (Handle<GameObject>& icon : VideoGift) {
        if (icon) icon->SetActive(ready);
    }
}

void MainMenuScreens::OnBackKey() {
    // Screens without a case here, such as the HUD and the pause menu, ignore the back key.
    switch (currentScreen) {
        case MenuScreen::MainMenu:
            ShowExitPanel();
            break;
        case MenuScreen::ExitPanel:
            // ShowExitPanel leaves the main menu showing underneath, so taking the question away
            // is enough.
            SetShown(ExitParent.get(), false);
            currentScreen = MenuScreen::MainMenu;
            break;
        case MenuScreen::UnSufficentCoinsMenu:
        case MenuScreen::StoreMenu:
        case MenuScreen::Missions:
        case MenuScreen::SettingPanel:
            // DeActive switches the main menu's panel off too, so BackToMainMenu has to come after
            // it.
            DeActive();
            HideBanner();
            BackToMainMenu();
            break;
        case MenuScreen::SelectPlayer:
            DeActive();
            BackToMainMenu();
            SetShown(PlayersParent.get(), true);
            break;
        case MenuScreen::MoreAppFullScene:
            // The full-screen page is closed through its own handler, and the case then shares the
            // video panel's way back.
            if (MoreAppsHandler* page = MoreAppsHandler::Instance) page->HideMoreApp();
            [[fallthrough]];
        case MenuScreen::VideoPanel:
            DeActive();
            BackToMainMenu();
            break;
        default:
            break;
    }
}

void MainMenuScreens::BackToMainMenu() {
    SetShown(MainMenuParent.get(), true);
    currentScreen = MenuScreen::MainMenu;
}

void MainMenuScreens::ShowExitPanel() {
    SetShown(ExitParent.get(), true);
    currentScreen = MenuScreen::ExitPanel;
}

void MainMenuScreens::DeActive() {
    // These go off at once, without the closing clip that SetShown would play. MainMenuParent is
    // among them, so a caller that returns to the menu must show it again.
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
    // The first matching row wins, and a name without a row is ignored silently.
    for (const Row& row : kButtons) {
        if (row.name == ButtonName) {
            (this->*row.action)();
            return;
        }
    }
}

// --- The button table, row by row ---

void MainMenuScreens::PlayButton() {
    // A run started from the menu breaks the row of replays that PlayAgainButton counts.
    GameData::restartGameNum = 0;
    PlayClick();
    HidePage("MainPanel");
    SetState(GameState::Ready);
    ReadyGo();
}

// Every run after the first starts from a fresh game scene; the new menu starts it.
void MainMenuScreens::PlayAgainButton() {
    Debug::Log("Play again");
    HideBanner();
    // The test is for equality, so replays counted 1, 2, 3, 4 ask for an ad at 3 and not at 4; the
    // count climbs on until it is reset. Without a ready interstitial the video ad is asked for
    // instead.
    if (++GameData::restartGameNum == kRestartsPerAd) {
        if (MobileAdsManager* ads = MobileAdsManager::main) {
            if (ads->IsInterstitialReady()) {
                ads->ShowInterstitialAds();
            } else {
                ads->ShowVideoAd();
            }
        }
    }
    PlayClick();
    ReloadScene();
    // Start of the reloaded scene reads this and PlayAgain clears it, so one press gives one
    // replay.
    GameData::PlayAgain = true;
}

// A fresh game scene without the replay flag opens on the main menu.
void MainMenuScreens::Home() {
    Debug::Log("Home to the main menu");
    HideBanner();
    PlayClick();
    ReloadScene();
}

void MainMenuScreens::Pause() {
    // A scale of 0 stops scaled time; NoGiveUp and GiveUp, the two ways on from the pause menu,
    // both set it back to 1.
    Time::timeScale = 0.0f;
    ShowPage("PauseMenu");
    ShowBanner();
    PlayClick();
    currentScreen = MenuScreen::PauseMenu;
    SetState(GameState::Pause);
}

// Takes back what Pause did: time runs, the banner goes, the HUD page returns and the state is
// Playing again.
void MainMenuScreens::NoGiveUp() {
    Time::timeScale = 1.0f;
    HideBanner();
    if (HudMenuParent) HudMenuParent->SetActive(false);
    ShowPage("hud");
    currentScreen = MenuScreen::HudMenu;
    SetState(GameState::Playing);
    PlayClick();
}

void MainMenuScreens::GiveUp() {
    Time::timeScale = 1.0f;
    SetState(GameState::GameOver);
    ShowPage("GameEndMenu");
    Vex_IngameUiControl::isGameEnd = true;
    // The runner is put to Idle because time moves again from the first line of this method,
    // although the run is over.
    if (PlayerController* pc = PC.get()) pc->CurrentState = PlayerStates::Idle;
    PlayClick();
}

// The price is tested against the stored balance; the wallet spends only what it holds.
void MainMenuScreens::CoinsContinues() {
    const int balance = PrefsStore::GetInt(PrefsKeys::TotalCoins, PrefsKeys::TotalCoinsDefault);
    // A balance equal to the price is enough: 100 coins against a price of 100 leave 0, which is
    // not below 0.
    if (balance - GameData::Coin_relive < 0) {
        UnsufficeCoins();
        return;
    }
    TotalCoins* wallet = TotalCoins::Static;
    // Leaving here keeps the revival behind the payment: with no wallet there is nothing to
    // charge.
    if (!wallet) return;
    wallet->SubtractCoins(GameData::Coin_relive);
    Debug::Log("Continue paid: " + std::to_string(GameData::Coin_relive) + " coins");
    OnRespwan();
}

// The runner's revival ends the offer: until then the HUD stays stopped, so a video that never
// shows cannot leave the distance counting over a runner that is down.
void MainMenuScreens::VideoContinue() {
    MobileAdsManager* ads = MobileAdsManager::main;
    if (!ads) return;
    // A handler on showVideo takes precedence and is then responsible for showing the video. With
    // neither kind ready, the press has no effect and the offer stays open.
    if (VexEvents::showVideo.HasHandlers() && ads->isRewardedAdReady()) {
        VexEvents::Raise(VexEvents::showVideo);
    } else if (ads->IsRewardedAdReady()) {
        // Dropping the earlier subscription first keeps a repeated press from leaving two
        // handlers, which would revive the runner twice for one video.
        rewardAdClosed_.Drop();
        rewardAdClosed_.ads = ads;
        rewardAdClosed_.id =
            ads->RewardAdClosed.Add([this](const Object*, const EventArgs&) { OnRewardAdClosed(); });
        // The subscription is in place before the video opens, so its closing cannot be missed.
        ads->ShowRewardedAd();
    }
}

void MainMenuScreens::CloseContinuePanel() {
    ShowPage("GameEndMenu");
    PlayClick();
}

// Unlike CloseContinuePanel, which only changes the page, this also restores the time scale and
// marks the run as over.
void MainMenuScreens::NoCoinsGameOver() {
    Time::timeScale = 1.0f;
    SetState(GameState::GameOver);
    ShowPage("GameEndMenu");
    PlayClick();
}

void MainMenuScreens::Mission() {
    ShowBanner();
    ShowPage("Mission");
    PlayClick();
    currentScreen = MenuScreen::Missions;
}

void MainMenuScreens::Store() {
    ShowPage("StorePanel");
    ShowBanner();
    PlayClick();
    currentScreen = MenuScreen::StoreMenu;
}

void MainMenuScreens::Setting() {
    ShowPage("SettingPanel");
    ShowBanner();
    PlayClick();
    currentScreen = MenuScreen::SettingPanel;
}

void MainMenuScreens::Pets() {
    SetState(GameState::SelectPlayer);
    ShowPage("PlayerSelect");
    PlayClick();
    // On this screen the back key brings PlayersParent back along with the main menu.
    currentScreen = MenuScreen::SelectPlayer;
}

void MainMenuScreens::CloseAndHideBanner() {
    // Mission, Store and Setting put up a banner with their page, so their close buttons have to
    // take it down.
    HideBanner();
    CloseToMainMenu();
}

void MainMenuScreens::CloseToMainMenu() {
    ShowPage("MainPanel");
    PlayClick();
    currentScreen = MenuScreen::MainMenu;
}

void MainMenuScreens::CloseRewardCoinPanel() {
    // Only the reward page is hidden; no other page is asked for, unlike in CloseToMainMenu.
    HidePage("RewardedCoins");
    currentScreen = MenuScreen::MainMenu;
}

void MainMenuScreens::Exit() {
    PlayClick();
    HidePage("Exit");
}

void MainMenuScreens::ExitGame() {
    Application::Quit();
}

void MainMenuScreens::Rate() {
    const std::string link = StoreLinks::DetailsLink(Application::identifier);
    if (link.empty()) {
        Debug::Log("Rate: the package identifier is not a plain name, so there is no store page to open");
    } else {
        UrlOpener::Open(link);
    }
    // The click plays whether or not there was a link to open.
    PlayClick();
}

void MainMenuScreens::More() {
    UrlOpener::Open(StoreLinks::MoreAppsAddress);
    PlayClick();
}

// A desktop has no share sheet: the message goes to the clipboard, and a notice says so.
void MainMenuScreens::Share() {
    const std::string link = StoreLinks::DetailsLink(Application::identifier);
    if (link.empty()) {
        Debug::Log("Share: the package identifier is not a plain name, so there is no link to share");
        return;
    }
    Clipboard::SetText(StoreLinks::ShareText(link));
    if (MenuNotice* n = notice.get()) n->Show(kLinkCopied);
}

// --- Runs ---

void MainMenuScreens::PlayAgain() {
    // Cleared before the run starts, so a later reload by Home opens on the menu instead of
    // replaying.
    GameData::PlayAgain = false;
    HidePage("MainPanel");
    SetState(GameState::Ready);
    ReadyGo();
}

void MainMenuScreens::ReadyGo() {
    const int c = GameData::CurrentScenePlayer;
    // The chapter index counts from 0 and has to fit the four slots of ScenePlayers. Outside 0 to
    // 3 no set-up is picked or destroyed, and PC stays as it was.
    if (c >= 0 && c <= 3) {
        if (GameObject* setup = ScenePlayers[static_cast<std::size_t>(c)].get()) {
            // The chosen set-up's own controller replaces whatever PC held; the revival and GiveUp
            // later act on it.
            PC = setup->GetComponentInChildren<PlayerController>();
            if (Transform* house = setup->transform().Find("House")) Object::Destroy(&house->gameObject());
        }
        // The set-ups of the other chapters are destroyed, not hidden, so changing chapter after
        // this point needs the scene loaded again.
        for (int i = 0; i < 4; ++i) {
            if (i != c && ScenePlayers[static_cast<std::size_t>(i)])
                Object::Destroy(ScenePlayers[static_cast<std::size_t>(i)].get());
        }
    }
    PlayerController* pc = PC.get();
    // Input and the progress bar receive the pointer even when it is null; the camera, the game
    // controller and the runner's own coroutine are skipped in that case.
    if (InputController* input = InputController::Static) input->playerScript = pc;
    // Track numbers run one ahead of the chapter index: chapter index 0 asks for 1.
    if (SoundController* s = SoundController::Static) s->ChangeBackgroundMusic(c + 1);
    if (CurvedController) CurvedController->SetActive(true);
    if (pc && PlayerCamera::Static) StartCoroutine(PlayerCamera::Static->CameraReadyGo(*pc));
    if (pc && GameController::Static) GameController::Static->GameReady(*pc);
    if (pc) StartCoroutine(pc->PlayerReadyGo());
    if (ProgressBar::main) ProgressBar::main->playerScript = pc;
    if (SoundController* s = SoundController::Static) s->playSoundFromName("Event");
    // Goes through the name registered in Awake, which leaves a second for the opening before the
    // HUD replaces the menu.
    Invoke("ShowHudMenu", 1.0f);
}

void MainMenuScreens::ShowHudMenu() {
    if (SoundController* s = SoundController::Static) {
        // ReadyGo has already asked for the chapter's track; playback starts here, together with
        // the HUD.
        if (AudioSource* bg = s->bgSound.get()) bg->Play();
    }
    // The HUD's page hides the main menu's.
    ShowPage("hud");
    currentScreen = MenuScreen::HudMenu;
}

// --- Revival and rewards ---

void MainMenuScreens::OnRespwan() {
    // Both the coin and the video continue end here, so this must be reached only once the price
    // is paid or the video closed.
    if (PlayerController* pc = PC.get()) pc->RespwanPlayer();
    ShowPage("hud");
}

void MainMenuScreens::UnsufficeCoins() {
    ShowPage("unSufficentCoinsGameOver");
}

void MainMenuScreens::OnRewardAdClosed() {
    // One video, one revival: the handler goes before the runner is revived, so the next ad to
    // close does not trigger it again. This runs inside the event itself, which therefore has to
    // allow a handler to be removed during the call.
    rewardAdClosed_.Drop();
    OnRespwan();
}

void MainMenuScreens::OnRewardAdClosed1() {
    // Removed first for the same reason as in OnRewardAdClosed; here a leftover handler would pay
    // the coins again.
    rewardAdClosed1_.Drop();
    showRewardedCoinPanel({}, EventArgs::Empty);
    PayVideoCoins();
}

void MainMenuScreens::showRewardedCoinPanel(std::string_view /*sender*/, const EventArgs& /*args*/) {
    ShowPage("RewardedCoins");
    currentScreen = MenuScreen::RewardedCoinsPanel;
}

void MainMenuScreens::PayVideoCoins() {
    // Without a wallet the coins are not paid, though the reward page has already been shown.
    if (TotalCoins* wallet = TotalCoins::Static) wallet->AddCoins(kVideoCoins);
}

void MainMenuScreens::DressUp() {
    SceneManager::LoadScene("DressUp");
}

void MainMenuScreens::UnlockChapter(int tag) {
    if (tag < 1 || tag > PrefsKeys::ChapterCount) return;  // no chapter, no price
    const std::string key = PrefsKeys::Chapter(tag);
    // A stored value other than 0 means the chapter is already open, so a second press costs
    // nothing.
    if (PrefsStore::GetInt(key, PrefsKeys::ChapterDefault) != 0) return;
    TotalCoins* wallet = TotalCoins::Static;
    if (!wallet) return;
    // Chapter 3 costs (3 - 1) * 1000 = 2000 coins, and chapter 1 comes to 0. A balance equal to
    // the price is enough.
    const int price = (tag - 1) * kChapterPriceStep;
    if (wallet->getCoinCount() < price) {
        ShowPage("unSufficentCoinsStore");
        return;
    }
    // The key first: the wallet's durable save carries it with the new balance.
    PrefsStore::SetInt(key, 1);
    Purchases::Pay("chapter " + std::to_string(tag), price, key, 1);
    // Called only after a purchase; the early returns above leave the lock panel open. The
    // function may be unset, hence the test.
    if (closeLockPanel) closeLockPanel();
}

void MainMenuScreens::PlayVideo() {
    // The question closes even when no video turns out to be ready.
    HidePage("VideoPanel");
    MobileAdsManager* ads = MobileAdsManager::main;
    if (!ads) return;
    if (ads->isRewardedAdReady()) {
        // This network answers through the listener methods below, so the coins wait for
        // OnShowComplete and no subscription is needed.
        ads->ShowRewardedAd(static_cast<AdNetworkB::ShowListener&>(*this));
    } else if (ads->IsRewardedAdReady()) {
        // Kept apart from the continue's subscription, because the same event has to pay coins
        // here and revive the runner there.
        rewardAdClosed1_.Drop();
        rewardAdClosed1_.ads = ads;
        rewardAdClosed1_.id =
            ads->RewardAdClosed.Add([this](const Object*, const EventArgs&) { OnRewardAdClosed1(); });
        ads->ShowRewardedAd();
    }
}

void MainMenuScreens::LoadNextRewardedVideo() {
    if (MobileAdsManager* ads = MobileAdsManager::main) {
        // Lowered before the request, so a ready mark set during the load call would not be
        // overwritten.
        ads->_RewardAdReady = false;
        ads->LoadOrvoRewardAd();
    }
}

void MainMenuScreens::OnShowFailure(std::string_view placementId, AdNetworkB::ShowError error,
                                    std::string_view message) {
    Debug::Log("Error showing Ad Unit " + std::string(placementId) + ": " +
               std::string(AdNetworkB::NameOf(error)) + " - " + std::string(message));
    // A failed showing pays nothing, but the next video is requested all the same.
    LoadNextRewardedVideo();
}

// Required by the listener interface; no step here depends on the start of a video or a click on
// it.
void MainMenuScreens::OnShowStart(std::string_view /*placementId*/) {}

void MainMenuScreens::OnShowClick(std::string_view /*placementId*/) {}

// A skipped video pays nothing.
void MainMenuScreens::OnShowComplete(std::string_view /*placementId*/, AdNetworkB::ShowCompletion state) {
    if (state == AdNetworkB::ShowCompletion::Completed) {
        showRewardedCoinPanel({}, EventArgs::Empty);
        PayVideoCoins();
    }
    // Outside the test on purpose of the next showing: a skipped video is used up too, so a new
    // one is requested either way.
    LoadNextRewardedVideo();
}

}  // namespace lanehop
