// The small menu handlers, button by button: which panels show and hide, which presses click, what
// else each does; the main menu's trips to the chapter map and the ads they ask for; the loading
// timers and the developer's reload key.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/sound/SoundRecipes.h"
#include "core/GameData.h"
#include "menus/ControlSelection.h"
#include "menus/CreditsMenu.h"
#include "menus/ExitParent.h"
#include "menus/LoadingMenu.h"
#include "menus/LoadingRotation.h"
#include "menus/MainMenu.h"
#include "menus/MainMenuScreens.h"
#include "menus/RestartLevel.h"
#include "menus/SoundController.h"
#include "menus/StoreLinks.h"
#include "menus/TestAds.h"
#include "menus/levelSelection.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/null/NullAudioBackend.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/sdk/Clipboard.h"
#include "platform/sdk/UrlOpener.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

using Screens = MainMenuScreens::MenuScreens;

// Presses the small menu handlers by button name and checks panels, clicks, screens and ads.
// Handler builds one component, wires it to panels kept by name in a map, and returns a function
// that presses it. Much of what the handlers touch is static and outlives a world, such as the
// game data, the current screen and the time scale, so SetUp and TearDown both put it back. Table
// tests call that pair by hand between rows, which gives each row a fresh engine. The loading
// timers and the reload key are driven by counting frames.
class LegacyMenusTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameData::ResetToLaunch();
        // Must be in place before BuildSound, and it is new for each test, so the play count
        // starts over.
        AudioBackend::SetCurrent(std::make_unique<NullAudioBackend>());
        click = SoundRecipes::Make("Click");
        ads.Install();
        Application::ClearQuit();
        // Swallows addresses, so a test that does not look at them never opens a real browser.
        UrlOpener::SetHandler([](std::string_view) {});
        MainMenuScreens::currentScreen = Screens::MainMenu;
        levelSelection::levelName.clear();
        Content::RegisterAll();  // the build indices the loading timers load
        // Last, because it uses the clip made above and runs a frame with everything else already
        // installed.
        BuildSound();
    }
    void TearDown() override {
        // The world goes before the ads, the audio backend and the handler that its objects may
        // still use.
        EngineFixture::TearDown();
        ads.Uninstall();
        AudioBackend::SetCurrent(nullptr);
        Application::ClearQuit();
        UrlOpener::SetHandler(nullptr);
        MainMenuScreens::currentScreen = Screens::MainMenu;
        GameData::ResetToLaunch();
        // One test sets the scale to zero; left that way, timers in a later test would not
        // advance.
        Time::timeScale = 1.0f;
    }

    void BuildSound() {
        // The sources and clips are filled in before construction ends and before the first frame,
        // so the controller starts with its lists complete.
        World::BeginConstruction();
        GameObject* go = GameObject::Create("Sound");
        auto& sc = go->AddComponent<SoundController>();
        for (int i = 0; i < 2; ++i) {
            sc.audioSources.emplace_back(
                &GameObject::Create("src", &go->transform())->AddComponent<AudioSource>());
        }
        // Clip and name stand at the same index in two separate lists. The clip is a pointer to
        // the fixture's member, which outlives the world.
        sc.Clips = {&click};
        sc.ClipsName = {"Click"};
        World::EndConstruction();
        Frames(1);
    }
    // A running total since the backend was made; compare two readings rather than one against
    // zero.
    long Plays() const { return AudioBackend::Current().PlayCount(); }

    // A panel object per field name, made on first use, active.
    Handle<GameObject> Panel(const std::string& name) {
        auto it = panels.find(name);
        if (it == panels.end()) it = panels.emplace(name, GameObject::Create(name)).first;
        return it->second;
    }
    bool Active(const std::string& name) { return Panel(name)->activeSelf(); }

    // Each handler wired to its panels, pressed by name as its buttons do.
    std::function<void(std::string_view)> Handler(const std::string& kind) {
        GameObject* go = GameObject::Create(kind);
        if (kind == "MainMenu") {
            auto& h = go->AddComponent<MainMenu>();
            h.MainMenuParent = Panel("MainMenuParent");
            h.StoreMunuParent = Panel("StoreMunuParent");
            h.loadingParent = Panel("loadingParent");
            h.exitParent = Panel("exitParent");
            h.totalCoinsParent = Panel("totalCoinsParent");
            return [&h](std::string_view b) { h.OnButtunClick(b); };
        }
        if (kind == "ControlSelection") {
            auto& h = go->AddComponent<ControlSelection>();
            h.LoadingMenuParent = Panel("LoadingMenuParent");
            h.LevelSelectionParent = Panel("LevelSelectionParent");
            h.ControlSelectionParent = Panel("ControlSelectionParent");
            h.TotalCoinsParent = Panel("TotalCoinsParent");
            return [&h](std::string_view b) { h.OnButtonClic(b); };
        }
        if (kind == "CreditsMenu") {
            auto& h = go->AddComponent<CreditsMenu>();
            h.CreditsMenuParent = Panel("CreditsMenuParent");
            h.MainMenuParent = Panel("MainMenuParent");
            return [&h](std::string_view b) { h.OnButtonClick(b); };
        }
        if (kind == "ExitParent") {
            auto& h = go->AddComponent<ExitParent>();
            h.exitParent = Panel("exitParent");
            h.mainMenuParent = Panel("mainMenuParent");
            h.totalCoinsParent = Panel("totalCoinsParent");
            return [&h](std::string_view b) { h.OnButtonClick(b); };
        }
        // The fall-through: a kind not named above also ends up with a levelSelection, so a new
        // handler needs its own branch before this one.
        auto& h = go->AddComponent<levelSelection>();
        h.LevelSelectionParent = Panel("LevelSelectionParent");
        return [&h](std::string_view b) { h.OnButtonClick(b); };
    }

    AudioClip click;
    TestAds ads;
    std::map<std::string, Handle<GameObject>> panels;
};

// Panels to show start hidden and panels to hide start shown, so every change is seen.
TEST_F(LegacyMenusTest, EachButtonShowsAndHidesItsPanelsAndClicks) {
    struct Case {
        const char* handler;
        const char* button;
        // Panels in neither list must keep their state. A misspelled name fails the row, because
        // Panel makes an object that no handler ever changes.
        std::vector<std::string> shown, hidden;
        bool clicks;
    };
    // Button names match by exact case, hence the rows that change nothing: "play", "back", and
    // "Back" for level selection, whose own button is "BACK". "Yes" on the exit panel clicks but
    // moves no panel.
    const std::vector<Case> cases = {
        {"MainMenu", "Play", {"loadingParent"}, {"MainMenuParent"}, true},
        {"MainMenu", "Store", {"StoreMunuParent"}, {"MainMenuParent"}, true},
        {"MainMenu", "Missions", {}, {"MainMenuParent"}, true},
        {"MainMenu", "Credits", {}, {"MainMenuParent"}, true},
        {"MainMenu", "Exit", {"exitParent"}, {"MainMenuParent", "totalCoinsParent"}, true},
        {"MainMenu", "More", {}, {}, false},
        {"MainMenu", "Review", {}, {}, false},
        {"MainMenu", "Share", {}, {}, false},
        {"MainMenu", "play", {}, {}, false},
        {"ControlSelection",
         "AccelarationMode",
         {"LoadingMenuParent"},
         {"ControlSelectionParent", "TotalCoinsParent"},
         true},
        {"ControlSelection",
         "ButtonMode",
         {"LoadingMenuParent"},
         {"ControlSelectionParent", "TotalCoinsParent"},
         true},
        {"ControlSelection", "Back", {"LevelSelectionParent"}, {"ControlSelectionParent"}, true},
        {"ControlSelection", "BACK", {}, {}, false},
        {"CreditsMenu", "Back", {"MainMenuParent"}, {"CreditsMenuParent"}, true},
        {"CreditsMenu", "back", {}, {}, false},
        {"ExitParent", "No", {"mainMenuParent", "totalCoinsParent"}, {"exitParent"}, true},
        {"ExitParent", "Yes", {}, {}, true},
        {"ExitParent", "Cancel", {}, {}, false},
        {"levelSelection", "Level1", {}, {"LevelSelectionParent"}, true},
        {"levelSelection", "Level2", {}, {"LevelSelectionParent"}, true},
        {"levelSelection", "Level3", {}, {"LevelSelectionParent"}, true},
        {"levelSelection", "BACK", {}, {"LevelSelectionParent"}, true},
        {"levelSelection", "Back", {}, {}, false},
    };
    for (const Case& c : cases) {
        // The framework has already run SetUp once and will run TearDown once more after the last
        // row, so calling them in this order keeps the pairs balanced.
        TearDown();
        SetUp();
        // The handles left from the row before point into the destroyed world; kept, Panel would
        // hand them out again.
        panels.clear();
        // Wiring comes first so that each panel of the handler exists and gets into the snapshot
        // below, listed or not.
        const auto press = Handler(c.handler);
        for (const std::string& p : c.shown) Panel(p)->SetActive(false);
        for (const std::string& p : c.hidden) Panel(p)->SetActive(true);
        // Lets the handler start before the snapshot, so that a change made at start is not taken
        // for the work of the press.
        Frames(1);
        std::map<std::string, bool> before;
        for (auto& [name, go] : panels) before[name] = go->activeSelf();
        const long plays = Plays();
        press(c.button);
        const std::string what = std::string(c.handler) + " " + c.button;
        for (const std::string& p : c.shown) EXPECT_TRUE(Active(p)) << what << ": " << p;
        for (const std::string& p : c.hidden) EXPECT_FALSE(Active(p)) << what << ": " << p;
        for (auto& [name, was] : before) {
            // Listed panels were checked above; the rest are compared with the snapshot.
            const bool listed = std::count(c.shown.begin(), c.shown.end(), name) +
                                    std::count(c.hidden.begin(), c.hidden.end(), name) >
                                0;
            if (!listed) {
                EXPECT_EQ(Active(name), was) << what << ": " << name << " changed";
            }
        }
        // An exact difference, so a press that clicks twice fails as well as one that stays
        // silent.
        EXPECT_EQ(Plays() - plays, c.clicks ? 1 : 0) << what;
    }
}

TEST_F(LegacyMenusTest, MainMenuButtonsSetTheMenuScreenAndAskForTheBanner) {
    struct Case {
        const char* button;
        Screens screen;
    };
    // The manager has to be in the scene and started before a press can ask it for the banner.
    MobileAdsManager& manager = TestAds::PlaceManager();
    Frames(1);
    for (const Case& c : {Case{"Store", Screens::StoreMenu}, Case{"Missions", Screens::StoreMenu},
                          Case{"Credits", Screens::CredtsMenu}, Case{"Exit", Screens::MainMenu}}) {
        // Both values are reset each round, so what is read afterwards comes from this press and
        // not from the row before.
        MainMenuScreens::currentScreen = Screens::MainMenu;
        manager.showBannerDown = false;
        Handler("MainMenu")(c.button);
        EXPECT_EQ(MainMenuScreens::currentScreen, c.screen) << c.button;
        // Among these four buttons only Store is expected to raise the flag.
        EXPECT_EQ(manager.showBannerDown, std::string_view(c.button) == "Store") << c.button;
    }
}

TEST_F(LegacyMenusTest, MainMenuOpensTheStoreTheDeveloperPageAndTheShareText) {
    std::vector<std::string> opened;
    UrlOpener::SetHandler([&](std::string_view url) { opened.emplace_back(url); });
    // Emptied first, so text left by another test cannot satisfy the check on Share.
    Clipboard::SetText("");
    const auto press = Handler("MainMenu");
    press("Review");
    press("More");
    press("Share");
    // The handler refers to the local list, so it is taken out before the list goes out of scope.
    UrlOpener::SetHandler(nullptr);
    const std::string link = StoreLinks::DetailsLink(Application::identifier);
    // The expected link comes from the same function the menu relies on, so an empty result has to
    // be ruled out separately.
    ASSERT_FALSE(link.empty());
    // Two addresses from three presses, in press order: Share writes to the clipboard and opens
    // nothing.
    EXPECT_EQ(opened, (std::vector<std::string>{link, std::string(StoreLinks::MoreAppsAddress)}));
    EXPECT_EQ(Clipboard::GetText(),
              "I find a cool Runner Game, the link is " + link + " . Wish play with you. Come join me! ");
}

TEST_F(LegacyMenusTest, MainMenuStartsTheMenusAfresh) {
    // Each value is set away from what the start should leave, otherwise the checks would pass
    // without any reset.
    GameData::restartGameNum = 3;
    Time::timeScale = 0.0f;
    Screen::sleepTimeout = -2;
    Handler("MainMenu");
    // The reset belongs to the component's start, so it needs this frame; the frame runs even with
    // the time scale at zero.
    Frames(1);
    EXPECT_EQ(GameData::restartGameNum, 0);
    EXPECT_EQ(Time::timeScale, 1.0f);
    EXPECT_EQ(Screen::sleepTimeout, -1);
}

TEST_F(LegacyMenusTest, ExitYesQuitsAndLevelsRecordTheirNames) {
    // SetUp cleared the quit request, so a set flag can only come from this press.
    Handler("ExitParent")("Yes");
    EXPECT_TRUE(Application::quitRequested());
    struct Case {
        const char* button;
        const char* level;
    };
    for (const Case& c :
         {Case{"Level1", "GamePlay"}, Case{"Level2", "cityGameplay"}, Case{"Level3", "NightGameplay"}}) {
        Handler("levelSelection")(c.button);
        EXPECT_EQ(levelSelection::levelName, c.level) << c.button;
    }
    // The level name is static and outlives each handler. Going back does not clear it, so the
    // choice of the last row, Level3, is still there.
    Handler("levelSelection")("BACK");
    EXPECT_EQ(levelSelection::levelName, "NightGameplay");
}

// The second and fourth trips since launch ask for an ad: the interstitial when one is ready, else a
// video; the count lives in the process, not in the menu.
TEST_F(LegacyMenusTest, SecondAndFourthTripsToTheMapAskForAnAd) {
    struct Case {
        bool fill;
        std::vector<int> askedAfter;  // ads asked for after presses 1..6
        int interstitials;
    };
    // The lists are running totals: the second press raises the count to 1, the fourth to 2, and
    // the fifth and sixth add nothing. Both rows ask equally often; without fill no interstitial
    // is shown and the two requests go to videos.
    for (const Case& c : {Case{true, {0, 1, 1, 2, 2, 2}, 2}, Case{false, {0, 1, 1, 2, 2, 2}, 0}}) {
        TearDown();
        SetUp();
        // Set after SetUp, which installs the ads anew, and before the manager is placed, so its
        // first load already gets this row's answer.
        ads.a.fill = c.fill;
        TestAds::PlaceManager();
        Frames(1);
        for (std::size_t i = 0; i < c.askedAfter.size(); ++i) {
            // A new menu for each trip, as each return to the menu scene builds one.
            Handler("MainMenu")("SelectScene");
            Frames(1);
            // The shown interstitial closes; the manager has the next one ready.
            ads.CloseInterstitial();
            EXPECT_EQ(ads.asked(), c.askedAfter[i]) << "fill " << c.fill << ", press " << i + 1;
        }
        // Six separate menus were pressed once each, so a total of 6 shows that the count is not
        // kept in the component.
        EXPECT_EQ(GameData::clickSelectScene, 6);
        EXPECT_EQ(ads.a.interstitialShows, c.interstitials) << c.fill;
    }
}

// Until the chapter map is in the build, the engine logs the name and the menu stays.
TEST_F(LegacyMenusTest, WithoutTheMapSceneAPressLogsAndTheMenuStays) {
    if (SceneManager::Exists(MainMenu::kMapScene)) GTEST_SKIP() << "the map scene is registered";
    // An empty scene with a name of its own, so the check on the active scene can tell staying
    // from moving.
    SceneManager::Register("LegacyMenusTest.Menu", -1, [] {});
    SceneManager::LoadImmediately("LegacyMenusTest.Menu");
    Handler("MainMenu")("SelectScene");
    EXPECT_NE(Debug::LastLine().find("SelectScene"), std::string::npos) << Debug::LastLine();
    // Time for a scene change to happen, had the press started one.
    Frames(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "LegacyMenusTest.Menu");
    // The press is counted even though no scene opened, so it still moves the player closer to the
    // next ad.
    EXPECT_EQ(GameData::clickSelectScene, 1);
}

TEST_F(LegacyMenusTest, WithTheMapSceneAPressOpensIt) {
    if (SceneManager::Exists(MainMenu::kMapScene))
        GTEST_SKIP() << "the real map scene needs the whole engine";
    // Static so that the builder can count without capturing a local, and set to zero on each run
    // because it lasts as long as the process.
    static int built = 0;
    built = 0;
    SceneManager::Register(std::string(MainMenu::kMapScene), -1, [] { ++built; });
    Handler("MainMenu")("SelectScene");
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, MainMenu::kMapScene);
    EXPECT_EQ(built, 1);
}

// A loading panel loads the game scene once, 0.2 s after it starts; a waiting screen goes back to
// the launch scene after 2 s.
TEST_F(LegacyMenusTest, LoadingTimersLoadTheirScenesInTheBackground) {
    struct Case {
        std::function<void(GameObject&)> add;
        float delay;
    };
    const std::vector<Case> cases = {
        {[](GameObject& go) { go.AddComponent<LoadingMenu>(); }, LoadingMenu::kDelay},
        {[](GameObject& go) { go.AddComponent<LoadingRotation>(); }, LoadingRotation::kDelay},
    };
    for (const Case& c : cases) {
        // The row before leaves a load in progress; a fresh engine keeps it from being taken for
        // this row's load.
        TearDown();
        SetUp();
        c.add(*GameObject::Create("Timer"));
        // Frames last a thirtieth of a second. For 0.2 s this is 6.5 cut to 6, less one, so 5
        // frames must pass without a load; for 2 s it is 59. The added half guards against a
        // product that lands just under a whole number.
        const int before = static_cast<int>(c.delay * 30.0f + 0.5f) - 1;
        Frames(before);
        EXPECT_FALSE(SceneManager::LoadInProgress()) << c.delay;
        // Three frames pass the due time with a little room, ending at 8 and 62 frames, without
        // pinning the exact frame on which the load begins.
        Frames(3);
        EXPECT_TRUE(SceneManager::LoadInProgress()) << c.delay;
    }
}

TEST_F(LegacyMenusTest, ALoadingPanelLoadsAtMostOnce) {
    auto& menu = GameObject::Create("Loading")->AddComponent<LoadingMenu>();
    // Set before the first frame, so the timer comes due with the flag already up. Twelve frames
    // are 0.4 s, twice the delay, which leaves no doubt that it came due.
    menu.justOnce = true;
    Frames(12);
    EXPECT_FALSE(SceneManager::LoadInProgress());
    menu.justOnce = false;
    // Called directly with the flag down, it raises the flag itself and starts the load; that is
    // what stops a second one.
    menu.PlayGame();
    EXPECT_TRUE(menu.justOnce);
    EXPECT_TRUE(SceneManager::LoadInProgress());
}

TEST_F(LegacyMenusTest, TheReloadKeyRebuildsTheActiveScene) {
    static int builds = 0;
    builds = 0;
    InputSystem input;
    // The loop is given the address of a local, so RemoveSystem at the end has to run before the
    // function returns.
    GameLoop::AddSystem(&input);
    SceneManager::Register("LegacyMenusTest.Level", -1, [] {
        // The first build comes from LoadImmediately and the second from the key, so a count of
        // exactly 2 means one reload for one press.
        ++builds;
        GameObject::Create("Keys")->AddComponent<RestartLevel>();
    });
    SceneManager::LoadImmediately("LegacyMenusTest.Level");
    // The component that watches the key must have started before the key goes down.
    Frames(2);
    input.QueueKeyDown(KeyCode::R);
    Frames(1);
    // Released before the rebuilt scene runs on, since that scene carries the same component and
    // would watch the same key.
    input.QueueKeyUp(KeyCode::R);
    Frames(2);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "LegacyMenusTest.Level");
    GameLoop::RemoveSystem(&input);
}

}  // namespace
}  // namespace lanehop::test
