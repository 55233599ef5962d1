// The menu controller in the real game scene: its button table and back-key table row by row, the
// back key in and around a run, the replay ad, the paid continue, chapter unlocks, the video for
// coins, the links and the clipboard, the settings switches, the daily reminder, and the main menu's
// layout and keyboard focus.
#include "menus/MainMenuScreens.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/ui/MainMenuIcons.h"
#include "content/ui/MenuIcons.h"
#include "core/TotalCoins.h"
#include "menus/LocalNotifications.h"
#include "menus/MenuAdsFixture.h"
#include "menus/MenuNotice.h"
#include "menus/PanelAnim.h"
#include "menus/SettingManager.h"
#include "menus/SoundController.h"
#include "menus/StoreLinks.h"
#include "menus/UIAssistant.h"
#include "platform/engine/Application.h"
#include "platform/sdk/Clipboard.h"
#include "platform/sdk/UrlOpener.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UISystem.h"

namespace lanehop::test {
namespace {

using MenuScreen = MainMenuScreens::MenuScreens;

// Runs the menu controller inside the loaded game scene and checks pages, stored values, ads and
// the state of the run. Tests reach it in three ways: by passing a button name straight to
// OnButtunClick, by tapping keys, and, once UseWidgetKit has been called, by pointer presses on
// the button shown on screen. Each LoadMenu may bring a new controller and new panels, so the
// helpers look them up on every call. Pages move with animations, which is why most checks wait
// some frames after a press. The layout suite at the end reuses the fixture for several window
// sizes.
class MainMenuTest : public MenuAdsFixture {
protected:
    void SetUp() override {
        MenuAdsFixture::SetUp();
        // The layout state is shared by the process, so it is reset before and after a test.
        UILayout::Reset();
        // The handler holds this fixture, so TearDown takes it out before the fixture is gone.
        UrlOpener::SetHandler([this](std::string_view url) { opened.emplace_back(url); });
    }
    void TearDown() override {
        UrlOpener::SetHandler(nullptr);
        // Null unless the test asked for the widget kit. The loop holds a plain pointer to it, so
        // it has to be removed before the owner frees it.
        if (ui) GameLoop::RemoveSystem(ui.get());
        MenuAdsFixture::TearDown();
        UILayout::Reset();
        Application::ClearQuit();
    }
    // Made only here: a widget kit that exists is the one the back key goes through.
    UISystem& UseWidgetKit() {
        ui = std::make_unique<UISystem>();
        GameLoop::AddSystem(ui.get());
        return *ui;
    }
    // Read anew on each call because a reload replaces the controller; do not keep the reference
    // across LoadMenu.
    static MainMenuScreens& Menu() { return *MainMenuScreens::main; }
    // Gives null for a page that no panel carries. Shown uses the result unchecked, so its
    // argument must be the exact name of an existing page.
    static GameObject* Panel(std::string_view page) {
        for (const Handle<PanelAnim>& p : UIAssistant::main->panels) {
            if (p->page.name == page) return &p->gameObject();
        }
        return nullptr;
    }
    static bool Shown(std::string_view page) { return Panel(page)->activeSelf(); }
    static void SetCoins(int coins) {
        PrefsStore::SetInt(PrefsKeys::TotalCoins, coins);
        // The balance is written straight to the store, behind the coin counter's back, so the
        // counter has to be told to read it again.
        TotalCoins::Static->UpdateCoins();
    }
    static int Coins() { return PrefsStore::GetInt(PrefsKeys::TotalCoins, 0); }
    static GameObject& Named(std::string_view name) {
        GameObject* found = nullptr;
        World::ForEachObject([&](GameObject& go) {
            // Takes the first match and passes over objects without a UIRect, so a plain scene
            // object may share a widget's name.
            if (!found && go.name == name && go.GetComponent<UIRect>()) found = &go;
        });
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // A widget of the main menu's panel.
    static GameObject& OnMenu(std::string_view name) {
        // Searched under the main panel only, so a widget of the same name on another page cannot
        // be picked.
        Transform* t = Panel("MainPanel")->transform().Find(name);
        EXPECT_NE(t, nullptr) << name;
        return t->gameObject();
    }
    // The button of that name that is on screen.
    static UIButton& Button(std::string_view name) {
        UIButton* found = ShownButton(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Goes through the pointer and not the controller, so it also needs the button to be on screen
    // and the widget kit to be running. The centre is worked out at the moment of the press, so
    // let a moving page settle first.
    void Click(std::string_view button) {
        const Vector2 at = Button(button).rect()->screenRect().center();
        input.QueuePointer(InputSystem::PointerAction::Down, at.x, at.y);
        // Press and release fall in separate frames, so the kit sees a whole click and not two
        // events at once.
        Frames(1);
        input.QueuePointer(InputSystem::PointerAction::Up, at.x, at.y);
        Frames(1);
    }
    // A run in chapter 0 that has crashed into a wall and shows its continue offer.
    PlayerController& Crashed() {
        PlayerController& pc = Running(0);
        // The wall stands 8 units ahead, and up to 150 frames are allowed for the runner to reach
        // it. The further 15 give the offer time to come up.
        Wall("Pf_Wall", "Obstacle", Ahead(pc, 8.0f));
        EXPECT_TRUE(RunUntil([] { return Vex_IngameUiControl::isGameEnd; }, 150));
        Frames(15);
        return pc;
    }

    std::unique_ptr<UISystem> ui;
    std::vector<std::string> opened;
};

// The rows that open and close the menu's own pages.
TEST_F(MainMenuTest, TheMenuButtonsOpenTheirPagesAndSayWhichScreenIsOnTop) {
    struct Case {
        const char* before;  // pressed first, "" for none
        const char* button;
        const char* page;  // shown afterwards, "" for no check
        MenuScreen screen;
        bool click;
        int banner;  // 1 shown, -1 hidden, 0 left alone
    };
    // One row is one press on a freshly loaded menu. The three buttons that open a page with a
    // banner have closing partners that hide it; Pets opens its page without touching the banner.
    const Case cases[] = {
        {"", "Setting", "SettingPanel", MenuScreen::SettingPanel, true, 1},
        {"", "Mission", "Mission", MenuScreen::Missions, true, 1},
        {"", "Store", "StorePanel", MenuScreen::StoreMenu, true, 1},
        {"", "Pets", "PlayerSelect", MenuScreen::SelectPlayer, true, 0},
        {"Setting", "CloseSetting", "MainPanel", MenuScreen::MainMenu, true, -1},
        {"Mission", "CloseMission", "MainPanel", MenuScreen::MainMenu, true, -1},
        {"Store", "CloseStore", "MainPanel", MenuScreen::MainMenu, true, -1},
        {"Setting", "CloseExit", "MainPanel", MenuScreen::MainMenu, true, 0},
        {"Setting", "CloseUnSufficentCoinsPanel", "MainPanel", MenuScreen::MainMenu, true, 0},
        {"", "Exit", "MainPanel", MenuScreen::MainMenu, true, 0},
        {"", "Share", "MainPanel", MenuScreen::MainMenu, false, 0},
        {"", "Rate", "MainPanel", MenuScreen::MainMenu, true, 0},
        {"", "More", "MainPanel", MenuScreen::MainMenu, true, 0},
        {"", "setting", "MainPanel", MenuScreen::MainMenu, false, 0},  // names match exactly
        {"", "", "MainPanel", MenuScreen::MainMenu, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " then " + c.button);
        LoadMenu();
        if (*c.before) Menu().OnButtunClick(c.before);
        Frames(3);  // a quick close: the page asked back while its hide still plays turns back
        // The flag starts opposite to what the row expects: for a closing row (-1) it starts true
        // and must end false, for an opening row (1) it starts false and must end true. With 0 it
        // starts false and must stay so.
        ads->showBannerDown = c.banner < 0;
        // Read after the preparing press, so only the click of the button under test is counted.
        const int clicks = sounds->Count("Click");
        Menu().OnButtunClick(c.button);
        Frames(40);
        EXPECT_TRUE(Shown(c.page));
        EXPECT_EQ(MainMenuScreens::currentScreen, c.screen);
        EXPECT_EQ(sounds->Count("Click") - clicks, c.click ? 1 : 0);
        EXPECT_EQ(ads->showBannerDown, c.banner > 0);
    }
}

TEST_F(MainMenuTest, TheBackKeyFollowsTheScreenOnTop) {
    struct Case {
        const char* name;
        const char* button;  // how the screen comes up; "" sets it directly
        MenuScreen screen;
        MenuScreen after;
        bool exitShown;
        bool menuShown;
    };
    // In the last five rows the screen is the same before and after: the reward page, the run and
    // its end screens do not answer the key here. Only the plain main menu leads to the exit
    // question.
    const Case cases[] = {
        {"MainMenu", "", MenuScreen::MainMenu, MenuScreen::ExitPanel, true, true},
        {"ExitPanel", "", MenuScreen::ExitPanel, MenuScreen::MainMenu, false, true},
        {"Settings", "Setting", MenuScreen::SettingPanel, MenuScreen::MainMenu, false, true},
        {"Missions", "Mission", MenuScreen::Missions, MenuScreen::MainMenu, false, true},
        {"Store", "Store", MenuScreen::StoreMenu, MenuScreen::MainMenu, false, true},
        {"NotEnoughCoins", "", MenuScreen::UnSufficentCoinsMenu, MenuScreen::MainMenu, false, true},
        {"SelectPlayer", "Pets", MenuScreen::SelectPlayer, MenuScreen::MainMenu, false, true},
        {"MoreApps", "", MenuScreen::MoreAppFullScene, MenuScreen::MainMenu, false, true},
        {"VideoPanel", "", MenuScreen::VideoPanel, MenuScreen::MainMenu, false, true},
        {"RewardedCoins", "", MenuScreen::RewardedCoinsPanel, MenuScreen::RewardedCoinsPanel, false, true},
        {"Hud", "", MenuScreen::HudMenu, MenuScreen::HudMenu, false, true},
        {"Paused", "", MenuScreen::PauseMenu, MenuScreen::PauseMenu, false, true},
        {"ContinueScreen", "", MenuScreen::ContinueScreen, MenuScreen::ContinueScreen, false, true},
        {"GameEnd", "", MenuScreen::GameEndMenu, MenuScreen::GameEndMenu, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadMenu();
        // The exit page has to be really up in this row, otherwise finding it hidden afterwards
        // would prove nothing.
        if (c.screen == MenuScreen::ExitPanel) Menu().ShowExitPanel();
        if (*c.button) Menu().OnButtunClick(c.button);
        // Rows without a button put up no page; the key is answered by this value alone. For rows
        // with a button it repeats what the press has already set.
        MainMenuScreens::currentScreen = c.screen;
        Frames(20);
        Tap(KeyCode::Escape);
        // Long enough for a page to finish hiding, since it stays active while its hide animation
        // plays.
        Frames(40);
        EXPECT_EQ(MainMenuScreens::currentScreen, c.after);
        EXPECT_EQ(Shown("Exit"), c.exitShown);
        EXPECT_EQ(Shown("MainPanel"), c.menuShown);
        EXPECT_FALSE(Shown("SettingPanel"));
        EXPECT_FALSE(Application::quitRequested());
    }
}

// With the widget kit the back key goes to the panel on top: the leaderboard closes itself first.
TEST_F(MainMenuTest, TheBackKeyAsksToLeaveAndOnlyExitGameQuits) {
    UseWidgetKit();
    LoadMenu();
    Frames(30);
    Tap(KeyCode::Escape);
    Frames(20);
    EXPECT_EQ(MainMenuScreens::currentScreen, MenuScreen::ExitPanel);
    EXPECT_TRUE(Shown("Exit"));
    Click("CloseExit");
    Frames(40);
    EXPECT_EQ(MainMenuScreens::currentScreen, MenuScreen::MainMenu);
    EXPECT_FALSE(Shown("Exit"));

    Click("Leaderboard");
    GameObject& board = Named("Leaderboard");
    // The sign-in is not answered within the press itself, so the board is given up to 10 frames
    // to appear.
    ASSERT_TRUE(RunUntil(
        [&] { return board.GetComponent<UIRect>() && Named("LeaderboardCard").activeInHierarchy(); }, 10))
        << "one press signs in and opens the board";
    Frames(10);
    // The key must be used up by the board. If it also reached the menu, the exit page would be up
    // and the screen would have changed.
    Tap(KeyCode::Escape);
    Frames(10);
    EXPECT_FALSE(Named("LeaderboardCard").activeInHierarchy());
    EXPECT_EQ(MainMenuScreens::currentScreen, MenuScreen::MainMenu) << "no exit question behind the board";
    EXPECT_FALSE(Shown("Exit"));

    // This button only puts the question; the request to quit must wait for ExitGame on the page
    // it opens.
    Click("ExitButton");
    Frames(30);
    EXPECT_FALSE(Application::quitRequested());
    Click("ExitGame");
    EXPECT_TRUE(Application::quitRequested());
}

// The settings lead to the credits; their Back, or the back key, brings the main menu back with its
// screen current, so the next back key asks to leave again.
TEST_F(MainMenuTest, TheCreditsOpenFromTheSettingsAndGoBackToTheMenu) {
    UseWidgetKit();
    LoadMenu();
    Frames(30);
    // The second round starts from the menu the first one left, with no reload between, so it also
    // shows that the way back leaves the settings usable.
    for (bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "back key" : "Back button");
        Click("Setting");
        Frames(20);
        Click("CreditsButton");
        Frames(30);
        EXPECT_TRUE(Shown("Credits"));
        EXPECT_FALSE(Shown("SettingPanel"));
        EXPECT_FALSE(Shown("MainPanel")) << "the credits take the menu's place";
        EXPECT_EQ(MainMenuScreens::currentScreen, MenuScreen::CredtsMenu);
        if (byKey) {
            Tap(KeyCode::Escape);
        } else {
            Click("Back");
        }
        Frames(30);
        EXPECT_FALSE(Shown("Credits"));
        EXPECT_TRUE(Shown("MainPanel"));
        EXPECT_EQ(MainMenuScreens::currentScreen, MenuScreen::MainMenu);
        EXPECT_FALSE(Shown("Exit")) << "closing the credits is not a back key on the menu";
    }
    // One more key after both rounds: it gets the exit question only if the current screen really
    // went back to the main menu.
    Tap(KeyCode::Escape);
    Frames(20);
    EXPECT_TRUE(Shown("Exit"));
}

TEST_F(MainMenuTest, TheBackKeyInARunPausesAndLeavesTheContinueOfferAlone) {
    UseWidgetKit();
    PlayerController& pc = Running(0);
    Tap(KeyCode::Escape);
    EXPECT_EQ(GameController::Static->currentGameState, GameState::Pause);
    // The same key resumes, so the two taps leave the run playing, as the crash below needs.
    Tap(KeyCode::Escape);
    EXPECT_EQ(GameController::Static->currentGameState, GameState::Playing) << "the paused page resumes";
    // The scene's id is kept to notice a reload: the name would be the same afterwards, so it
    // could not show one.
    const int scene = SceneManager::GetActiveScene().id;
    Wall("Pf_Wall", "Obstacle", Ahead(pc, 8.0f));
    ASSERT_TRUE(RunUntil([] { return Vex_IngameUiControl::isGameEnd; }, 150));
    Frames(20);
    // Taken after the crash has settled, so the comparison is with the offer's own state,
    // whichever that is.
    const GameState state = GameController::Static->currentGameState;
    Tap(KeyCode::Escape);
    Frames(5);
    EXPECT_EQ(GameController::Static->currentGameState, state);
    EXPECT_TRUE(Vex_IngameUiControl::isGameEnd);
    EXPECT_EQ(SceneManager::GetActiveScene().id, scene);
    EXPECT_NE(MainMenuScreens::currentScreen, MenuScreen::ExitPanel);
    EXPECT_FALSE(Application::quitRequested());
}

// Counting from the last Play, the third replay in a row shows an interstitial when one is ready and
// a default video otherwise; the others show nothing.
TEST_F(MainMenuTest, TheThirdReplayInARowShowsAnAd) {
    for (const bool interstitialReady : {false, true}) {
        SCOPED_TRACE(interstitialReady ? "interstitial ready" : "no interstitial");
        // Both records live in the fixture and would carry over from the first round into the
        // second.
        networkB.shows.clear();
        interstitialShows = 0;
        LoadMenu();
        if (interstitialReady) LoadInterstitial();
        // Starts the count: the replays below are numbered from this press.
        Menu().OnButtunClick("PlayButton");
        std::vector<int> adsAfter;
        for (int replay = 1; replay <= 4; ++replay) {
            Menu().OnButtunClick("PlayAgain");
            // Adds both kinds of ad, so one list serves both rounds. The expected 0, 0, 1, 1 is a
            // running total: the third replay shows one and the fourth adds none.
            adsAfter.push_back(interstitialShows + Shows(ads->_orvoAdUnitId));
            Frames(3);
            // The next press goes through the controller, so the loop stops here if neither a
            // replay is pending nor a controller exists.
            ASSERT_TRUE(GameData::PlayAgain || MainMenuScreens::main);
        }
        EXPECT_EQ(adsAfter, (std::vector<int>{0, 0, 1, 1}));
        EXPECT_EQ(interstitialShows, interstitialReady ? 1 : 0);
        EXPECT_EQ(Shows(ads->_orvoAdUnitId), interstitialReady ? 0 : 1);
        // Showing the ad does not restart the count; it runs on to 4.
        EXPECT_EQ(GameData::restartGameNum, 4);
    }
}

TEST_F(MainMenuTest, ACoinContinueNeedsThePriceInTheStoredBalance) {
    struct Case {
        int coins;
        bool revived;
        int left;
    };
    // The price is 50. With 49 the purchase is refused and nothing is taken, with exactly 50 the
    // balance ends at 0, and 120 leaves 70.
    for (const Case& c : {Case{49, false, 49}, Case{50, true, 0}, Case{120, true, 70}}) {
        SCOPED_TRACE(c.coins);
        PlayerController& pc = Crashed();
        // Set after the crash, so coins picked up during the run cannot change the sum.
        SetCoins(c.coins);
        Menu().OnButtunClick("CoinsContinues");
        Frames(45);
        EXPECT_EQ(Coins(), c.left);
        EXPECT_EQ(Shown("unSufficentCoinsGameOver"), !c.revived);
        // The runner must be alive exactly when the coins were taken; a refusal leaves the crash
        // as it was.
        EXPECT_EQ(pc.CurrentState == PlayerStates::PlayerAlive, c.revived);
    }
}

TEST_F(MainMenuTest, AChapterCostsAThousandPerChapterBeforeItOnce) {
    struct Case {
        const char* name;
        int tag;
        bool already;
        int coins;
        bool unlocked;
        int left;
        bool notEnough;
    };
    // The price is a thousand times the tag less one: tag 2 costs 1000, tag 3 costs 2000, so 1999
    // is one short, and tag 4 costs 3000, which leaves 500 of 3500. Tags 0 and 5 lie outside the
    // range: they cost nothing, unlock nothing and do not bring up the page for too few coins.
    const Case cases[] = {
        {"FirstIsFree", 1, false, 0, true, 0, false},
        {"SecondExactly", 2, false, 1000, true, 0, false},
        {"ThirdShort", 3, false, 1999, false, 1999, true},
        {"FourthWithChange", 4, false, 3500, true, 500, false},
        {"AlreadyOpen", 2, true, 5000, true, 5000, false},
        {"NoSuchChapter", 0, false, 5000, false, 5000, false},
        {"PastTheLast", 5, false, 5000, false, 5000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Unlocked chapters are kept in the store, so without this a row would inherit those
        // opened by the rows before.
        PrefsStore::ResetForTests();
        LoadMenu();
        SetCoins(c.coins);
        if (c.already) PrefsStore::SetInt(PrefsKeys::Chapter(c.tag), 1);
        int closed = 0;
        Menu().closeLockPanel = [&] { ++closed; };
        Menu().UnlockChapter(c.tag);
        Frames(30);
        EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::Chapter(c.tag), 0) != 0, c.unlocked);
        EXPECT_EQ(Coins(), c.left);
        EXPECT_EQ(Shown("unSufficentCoinsStore"), c.notEnough);
        // The callback runs once for a new unlock, the free first chapter included, and not for a
        // refusal or a chapter that was already open.
        EXPECT_EQ(closed, c.unlocked && !c.already ? 1 : 0);
    }
}

// A finished video pays; a skipped one does not. The gift icons show only while a video is ready.
TEST_F(MainMenuTest, AWatchedVideoPaysFiftyCoinsAndShowsTheRewardPage) {
    for (const auto state : {AdNetworkB::ShowCompletion::Completed, AdNetworkB::ShowCompletion::Skipped}) {
        const bool paid = state == AdNetworkB::ShowCompletion::Completed;
        SCOPED_TRACE(paid ? "completed" : "skipped");
        networkB.shows.clear();
        LoadMenu();
        SetCoins(10);
        GameObject& gift = *Menu().VideoGift.at(0);
        EXPECT_FALSE(gift.activeSelf());
        // A loaded video alone does not change the icon; the frame after it lets the menu notice.
        LoadRewardedVideo();
        Frames(1);
        EXPECT_TRUE(gift.activeSelf());
        Menu().PlayVideo();
        ASSERT_EQ(Shows(ads->_orvoRewardAdUnitId), 1);
        // The test plays the ad network's part here, calling the listener that was handed over
        // with the show. Until this call no reward is due.
        networkB.shows.back().second->OnShowComplete(ads->_orvoRewardAdUnitId, state);
        Frames(30);
        // 10 coins and the reward of 50 make 60; a skipped video leaves the 10.
        EXPECT_EQ(Coins(), paid ? 60 : 10);
        EXPECT_EQ(Shown("RewardedCoins"), paid);
        EXPECT_EQ(Shown("MainPanel"), true) << "the reward shows over the menu";
        EXPECT_EQ(MainMenuScreens::currentScreen,
                  paid ? MenuScreen::RewardedCoinsPanel : MenuScreen::MainMenu);
        EXPECT_FALSE(gift.activeSelf()) << "the next video is loading";
        // Pressed in both rounds. After a skipped video no reward page is up, and the press must
        // still leave the main menu current.
        Menu().OnButtunClick("CloseRewardCoinPanel");
        Frames(40);
        EXPECT_FALSE(Shown("RewardedCoins"));
        EXPECT_EQ(MainMenuScreens::currentScreen, MenuScreen::MainMenu);
    }
}

TEST_F(MainMenuTest, RateAndMoreOpenTheConfiguredAddressesAndNothingElse) {
    LoadMenu();
    Menu().OnButtunClick("Rate");
    Menu().OnButtunClick("More");
    const std::string saved = Application::identifier;
    // No longer a plain package name, so neither Rate nor Share may open anything: the list below
    // holds just the two addresses from before the change.
    Application::identifier = "com.lanehop.game; rm -rf ~";
    Menu().OnButtunClick("Rate");
    Menu().OnButtunClick("Share");
    // The identifier is shared by the process, so it is put back before the checks.
    Application::identifier = saved;
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.lanehop.game",
                                        std::string(StoreLinks::MoreAppsAddress)}));

    struct Address {
        const char* url;
        bool openable;
    };
    // Openable means http or https with something after the slashes. Other schemes are refused,
    // and so is an address holding a space, a line break, or the dollar sign, brackets and
    // backquotes of the last row.
    for (const Address& a : {Address{"https://example.org/a?b=c", true}, Address{"http://example.org", true},
                             Address{"https://", false}, Address{"file:///etc/passwd", false},
                             Address{"javascript:alert(1)", false}, Address{"https://a.org/x y", false},
                             Address{"https://a.org/\n", false}, Address{"https://a.org/$(id)`x`", false}}) {
        EXPECT_EQ(UrlOpener::IsOpenable(a.url), a.openable) << a.url;
    }
}

// Through the system clipboard when a display is there (the offscreen driver keeps one too).
TEST_F(MainMenuTest, ShareCopiesTheMessageAndSaysSo) {
    // SDL reads this variable when its video part starts, so it has to be set before the next
    // line. It is set only when neither a display nor a driver has been chosen.
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Where video cannot start, only the check on the system's own clipboard is left out; the
    // game's clipboard is still tested.
    const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    LoadMenu();
    Menu().OnButtunClick("Share");
    const std::string expected =
        "I find a cool Runner Game, the link is "
        "https://play.google.com/store/apps/details?id=com.lanehop.game "
        ". Wish play with you. Come join me! ";
    EXPECT_EQ(Clipboard::GetText(), expected);
    if (video) {
        // SDL hands over a string that the caller must release with SDL_free. The null test
        // matters because a std::string may not be built from a null pointer.
        char* text = SDL_GetClipboardText();
        EXPECT_EQ(std::string(text ? text : ""), expected) << "on the system's clipboard";
        SDL_free(text);
        // Pairs with the start above, so it belongs inside the branch that knows the start
        // succeeded.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    MenuNotice& notice = *Menu().notice;
    EXPECT_TRUE(notice.shown());
    EXPECT_EQ(notice.label->text, "Link copied");
    // Ninety frames, three seconds of game time, by which the notice must have hidden itself.
    Frames(30 * 3);
    EXPECT_FALSE(notice.shown()) << "the notice goes by itself";
    // Sharing only copies the link; no address is opened.
    EXPECT_TRUE(opened.empty());
}

TEST_F(MainMenuTest, TheSettingsSwitchesAreStoredShownAndApplied) {
    LoadMenu();
    Menu().OnButtunClick("Setting");
    Frames(20);
    SettingManager& settings = *Panel("SettingPanel")->GetComponent<SettingManager>();
    EXPECT_EQ(settings.SoundBtn->spriteName, MenuIcons::kSoundOn) << "a new profile has both on";
    EXPECT_EQ(settings.MusicBtn->spriteName, MenuIcons::kMusicOn);
    AudioSource& music = *SoundController::Static->bgSound;
    // Pressed through the widget's own Click, so this test needs neither the pointer nor the
    // widget kit.
    Button("SoundButton").Click();
    Button("MusicButton").Click();
    // The default given is 1, so a switch that was never stored reads as on and fails. Further
    // down MusicOn is read with 0 for the same reason, the other way round.
    EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::SoundOn, 1), 0);
    EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::MusicOn, 1), 0);
    EXPECT_FALSE(GameData::Sound_state);
    EXPECT_EQ(settings.SoundBtn->spriteName, MenuIcons::kSoundOff);
    EXPECT_EQ(settings.MusicBtn->spriteName, MenuIcons::kMusicOff);
    EXPECT_FALSE(music.enabled()) << "music off silences it at once";
    const int clicks = sounds->Count("Click");
    Menu().OnButtunClick("CloseSetting");
    EXPECT_EQ(sounds->Count("Click"), clicks) << "with effects off the click is silent";

    // The next launch reads the switches back.
    GameData::ResetToLaunch();
    LoadMenu();
    Menu().OnButtunClick("Setting");
    Frames(20);
    SettingManager& again = *Panel("SettingPanel")->GetComponent<SettingManager>();
    EXPECT_EQ(again.SoundBtn->spriteName, MenuIcons::kSoundOff);
    // Turns on music alone. It must start at once, with no reload, just as it stopped at once
    // above.
    Button("MusicButton").Click();
    EXPECT_EQ(again.MusicBtn->spriteName, MenuIcons::kMusicOn);
    EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::MusicOn, 0), 1);
    EXPECT_TRUE(SoundController::Static->bgSound->enabled());
}

// One daily reminder a launch: a reload keeps it, a new launch replaces it under a new id.
TEST_F(MainMenuTest, TheDailyReminderIsScheduledOncePerLaunch) {
    LoadMenu();
    std::vector<LocalNotifications::Notification> pending = LocalNotifications::Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].title, Application::productName);
    EXPECT_EQ(pending[0].message, "Come back, play with animals!");
    // In seconds: 24 times 3600.
    EXPECT_EQ(pending[0].repeatEvery, 86400);
    EXPECT_EQ(pending[0].firstAt, "2024-01-02 00:00:00");
    const int first = pending[0].id;
    LoadMenu();
    ASSERT_EQ(LocalNotifications::Pending().size(), 1u);
    // The same id after a reload means the reminder was left alone and not cancelled and scheduled
    // again.
    EXPECT_EQ(LocalNotifications::Pending()[0].id, first);
    GameData::ResetToLaunch();
    LoadMenu();
    pending = LocalNotifications::Pending();
    // Still one entry: the new launch replaced the old reminder and did not add a second one
    // beside it.
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_GT(pending[0].id, first);
}

TEST_F(MainMenuTest, PlayHoldsTheKeyboardFocusSoReturnStartsARun) {
    UseWidgetKit();
    LoadMenu();
    Frames(30);
    // Compares addresses, so the focus must be on this very widget and not merely on one with the
    // same name.
    EXPECT_EQ(ui->focused(), &Button("PlayButton"));
    Menu().OnButtunClick("Setting");
    Frames(20);
    // The menu stays on screen under the dialog, so the button can still be looked up here
    // although it no longer has the focus.
    EXPECT_NE(ui->focused(), &Button("PlayButton")) << "the dialog's buttons have it";
    Menu().OnButtunClick("CloseSetting");
    Frames(40);
    EXPECT_EQ(ui->focused(), &Button("PlayButton")) << "and it comes back";
    // The key acts on whatever has the focus, so reaching Ready shows that Play was really pressed
    // by it.
    Tap(KeyCode::Return);
    EXPECT_EQ(GameController::Static->currentGameState, GameState::Ready);
}

// The name becomes the end of the test's name, so it may hold only letters, digits and underscores
// and must differ from the others in the list.
struct WindowCase {
    const char* name;
    int width;
    int height;
};

class MainMenuLayoutTest : public MainMenuTest, public ::testing::WithParamInterface<WindowCase> {};

// Strict comparisons, so rectangles that only share an edge do not overlap: one from 0 to 100 and
// one starting at 100 give 100 < 100, which is false.
bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Every control of the main menu in the window, none over another, every tile open.
TEST_P(MainMenuLayoutTest, EveryButtonIsInTheWindowAndNoneCoversAnother) {
    const WindowCase& c = GetParam();
    UseWidgetKit();
    // Set before the menu is loaded, so that it is built for this window from the start.
    Screen::width = c.width;
    Screen::height = c.height;
    LoadMenu();
    Frames(30);
    // An explicit pass for the same size, so the rectangles read below are up to date.
    ui->Layout(c.width, c.height);
    // Only the names listed here are checked; a control added to the main menu has to be added to
    // this list as well.
    const std::vector<std::string> names = {"MenuCoins", "Title", "Setting",    "Leaderboard", "Share",
                                            "Rate",      "More",  "ExitButton", "Mission",     "Store",
                                            "DressUp",   "Map",   "PlayButton"};
    std::vector<ScreenRect> rects;
    for (const std::string& n : names) {
        const ScreenRect r = OnMenu(n).GetComponent<UIRect>()->screenRect();
        EXPECT_GE(r.x, 0.0f) << n;
        EXPECT_GE(r.y, 0.0f) << n;
        // Half a pixel of room for rounding at the right and lower edges; the left and upper edges
        // get none.
        EXPECT_LE(r.x + r.width, static_cast<float>(c.width) + 0.5f) << n;
        EXPECT_LE(r.y + r.height, static_cast<float>(c.height) + 0.5f) << n;
        rects.push_back(r);
    }
    // Starting at i + 1 checks each pair once and never a control against itself: 13 names make 78
    // pairs.
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            EXPECT_FALSE(Overlap(rects[i], rects[j])) << names[i] << " over " << names[j];
        }
    }
    // Button finds only what is on screen, so this also shows that the four tiles are visible,
    // besides being open to a press.
    for (const char* open : {"Store", "Mission", "DressUp", "Map"}) {
        EXPECT_TRUE(Button(open).interactable) << open;
    }
}

// Three upright windows and one on its side, where the height is down to 720 and the same controls
// have the least room above one another.
INSTANTIATE_TEST_SUITE_P(Windows, MainMenuLayoutTest,
                         ::testing::Values(WindowCase{"Phone540x960", 540, 960},
                                           WindowCase{"Phone1080x1920", 1080, 1920},
                                           WindowCase{"TallPhone1080x2400", 1080, 2400},
                                           WindowCase{"Landscape1280x720", 1280, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lanehop::test
