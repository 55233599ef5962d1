// MainMenuScreens: the menu controller of the game scene. It shows the main menu, dispatches every
// menu, HUD, continue and end-of-run button by its name, starts a run with the runner set-up of the
// chosen chapter, revives the runner after a paid continue, unlocks chapters for coins, pays for
// watched videos and answers the back key. Its screens are pages of the scene's page switcher
// (UIAssistant::main), shown and hidden by page name; currentScreen says which one is on top.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/sdk/AdNetworkB.h"

namespace lanehop {

class MenuNotice;
class MobileAdsManager;
class PlayerController;

class MainMenuScreens : public Component, public AdNetworkB::ShowListener {
public:
    enum class MenuScreens : int {
        MainMenu = 0,
        UnSufficentCoinsMenu = 1,
        StoreMenu = 2,
        Missions = 3,
        ExitPanel = 4,
        SettingPanel = 5,
        HudMenu = 6,
        PauseMenu = 7,
        GameEndMenu = 8,
        ContinueScreen = 9,
        Tutorials = 10,
        UnSufficentCoisGameOver = 11,
        RewardedCoinsPanel = 12,
        SelectPlayer = 13,
        MoreAppFullScene = 14,
        CredtsMenu = 16,
        VideoPanel = 17
    };

    static constexpr int kVideoCoins = 50;                 // paid for a video watched in the menus
    static constexpr int kChapterPriceStep = 1000;         // chapter N costs (N - 1) times this
    static constexpr int kRestartsPerAd = 3;               // the third replay in a row shows an ad
    static constexpr std::int64_t kReminderDelay = 86400;  // seconds: the reminder comes daily
    static constexpr std::string_view kReminderMessage = "Come back, play with animals!";
    static constexpr std::string_view kLinkCopied = "Link copied";

    static inline MainMenuScreens* main = nullptr;
    static inline MenuScreens currentScreen = MenuScreens::MainMenu;

    // Scene data.
    Handle<GameObject> MainMenuParent, LoadingMenuParent, UnSufficentCoinsMenuParent, StoreMenuParent,
        missionsParent, SettingParent, ExitParent, UnSufficentCoinsForPlayerSelect;
    Handle<GameObject> HudMenuParent;
    Handle<GameObject> PlayersParent;
    std::array<Handle<GameObject>, 4> ScenePlayers;  // ScenePlayer1..4, one runner set-up per chapter
    Handle<GameObject> CurvedController;
    std::vector<Handle<GameObject>> VideoGift;  // shown while a rewarded video is ready
    bool isShowVideoGift = false;
    Handle<MenuNotice> notice;  // where "Share" says the link is copied
    // The chapter map's lock panel closes through this once a chapter is bought (the map sets it).
    std::function<void()> closeLockPanel;

    Handle<PlayerController> PC;

    void OnButtunClick(std::string_view ButtonName);
    void ReadyGo();
    void PlayAgain();
    void ShowHudMenu();
    void DeActive();

    void OnRespwan();
    void UnsufficeCoins();
    void OnRewardAdClosed();
    void OnRewardAdClosed1();
    void showRewardedCoinPanel(std::string_view sender, const EventArgs& args);
    void DressUp();
    void UnlockChapter(int tag);
    void PlayVideo();

    // What the back key does on the screen on top (the panels' back key and, in a scene without the
    // widget kit, Escape read here).
    void OnBackKey();
    // The exit question over the main menu; the back key and the menu's exit button ask it.
    void ShowExitPanel();

    // Network B's answers for a video shown by PlayVideo.
    void OnShowFailure(std::string_view placementId, AdNetworkB::ShowError error,
                       std::string_view message) override;
    void OnShowStart(std::string_view placementId) override;
    void OnShowClick(std::string_view placementId) override;
    void OnShowComplete(std::string_view placementId, AdNetworkB::ShowCompletion state) override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Row {
        std::string_view name;
        void (MainMenuScreens::*action)();
    };
    static const Row kButtons[];

    // A subscription to an event of the ad manager, which may go before this controller does.
    struct AdSubscription {
        Handle<MobileAdsManager> ads;
        SubscriptionId id = 0;
        void Drop();
    };

    // One button each, as the button table names them.
    void PlayButton();
    void PlayAgainButton();
    void Home();
    void Pause();
    void NoGiveUp();
    void GiveUp();
    void CoinsContinues();
    void VideoContinue();
    void CloseContinuePanel();
    void NoCoinsGameOver();
    void Mission();
    void Store();
    void Setting();
    void Pets();
    void CloseAndHideBanner();
    void CloseToMainMenu();
    void CloseRewardCoinPanel();
    void Exit();
    void ExitGame();
    void Rate();
    void More();
    void Share();

    void PlayClick();
    void ScheduleReminder();
    void UpdateVideoGift();
    void BackToMainMenu();
    void PayVideoCoins();
    void LoadNextRewardedVideo();

    Connection rewardedCoinPanel_;
    AdSubscription rewardAdClosed_;   // the video continue's
    AdSubscription rewardAdClosed1_;  // the video for coins'
};

}  // namespace lanehop
