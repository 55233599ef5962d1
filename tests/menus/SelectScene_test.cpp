// The chapter map in the real scene, reached from the real main menu: the drag thresholds, the
// arrows and the locks, buying a chapter, the chosen chapter's run, the video gift and the way back.
#include "menus/SelectScene.h"

#include <memory>
#include <string>
#include <string_view>

#include "content/ChapterMapContent.h"
#include "content/ui/ChapterMapPage.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "core/TotalCoins.h"
#include "menus/MenuAdsFixture.h"
#include "menus/PanelAnim.h"
#include "menus/UIAssistant.h"
#include "platform/render/Camera.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"

namespace lanehop::test {
namespace {

using MenuScreen = MainMenuScreens::MenuScreens;

class SelectSceneTest : public MenuAdsFixture {
protected:
    void SetUp() override {
        MenuAdsFixture::SetUp();
        UILayout::Reset();
        ui = std::make_unique<UISystem>();
        GameLoop::AddSystem(ui.get());
    }
    void TearDown() override {
        GameLoop::RemoveSystem(ui.get());
        MenuAdsFixture::TearDown();
        UILayout::Reset();
    }

    SelectScene& OpenMap() {
        SceneManager::LoadImmediately(ChapterMapContent::kSceneName);
        Frames(30);  // the map's page fades in
        EXPECT_NE(SelectScene::main, nullptr);
        return *SelectScene::main;
    }
    // Runs frames until the camera has arrived.
    void Settle(SelectScene& map) {
        for (int i = 0; i < 60 && map.moving; ++i) Frames(1);
        EXPECT_FALSE(map.moving);
    }
    void Press(float x, float y) {
        input.QueuePointer(InputSystem::PointerAction::Down, x, y);
        Frames(1);
    }
    void Release(float x, float y) {
        input.QueuePointer(InputSystem::PointerAction::Up, x, y);
        Frames(1);
    }
    // A drag across the middle of the window, clear of every widget.
    void Drag(float dx) {
        const float x = static_cast<float>(Screen::width) * 0.5f;
        const float y = static_cast<float>(Screen::height) * 0.6f;
        Press(x, y);
        Release(x + dx, y);
    }
    static UIButton& Button(std::string_view name) {
        UIButton* found = ShownButton(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    void Click(std::string_view name) {
        const Vector2 at = Button(name).rect()->screenRect().center();
        Press(at.x, at.y);
        Release(at.x, at.y);
    }
    static bool Shown(std::string_view page) {
        for (const Handle<PanelAnim>& p : UIAssistant::main->panels) {
            if (p->page.name == page) return p->gameObject().activeSelf();
        }
        return false;
    }
    static void SetCoins(int coins) {
        PrefsStore::SetInt(PrefsKeys::TotalCoins, coins);
        TotalCoins::Static->UpdateCoins();
    }
    static void Unlock(int chapter) { PrefsStore::SetInt(PrefsKeys::Chapter(chapter), 1); }
    // Goes back through the launch scene and waits for the game scene's main menu.
    void BackToGameScene() {
        for (int i = 0; i < 150 && SceneManager::GetActiveScene().name != GameSceneContent::kSceneName; ++i) {
            Frames(1);
        }
        ASSERT_EQ(SceneManager::GetActiveScene().name, GameSceneContent::kSceneName);
        Frames(30);
    }

    std::unique_ptr<UISystem> ui;
};

// The rightward threshold is 1/240 of the window's width, the leftward one a fixed 20 pixels; a
// shorter press is a tap and moves nothing.
TEST_F(SelectSceneTest, DragThresholdsFollowTheWidthRightwardAndAreFixedLeftward) {
    struct Case {
        int width;
        float dx;
        int chapterAfter;  // from chapter 2
    };
    const Case cases[] = {
        {1080, 5.0f, 1}, {1080, 4.0f, 2},   {540, 2.5f, 1},    {540, 2.0f, 2},   {2160, 9.5f, 1},
        {2160, 8.5f, 2}, {1080, -21.0f, 3}, {1080, -20.0f, 2}, {540, -15.0f, 2}, {2160, -21.0f, 3},
    };
    for (const Case& c : cases) {
        Screen::width = c.width;
        Screen::height = c.width * 16 / 9;
        SelectScene& map = OpenMap();
        map.NextScene();
        Settle(map);
        ASSERT_EQ(map.currentChapter, 2);
        Drag(c.dx);
        EXPECT_EQ(map.currentChapter, c.chapterAfter) << c.width << " px, drag " << c.dx;
        EXPECT_EQ(map.moving, c.chapterAfter != 2) << c.width << " px, drag " << c.dx;
    }
}

// The ends of the line do not move, and nothing moves while a move is under way or a page is on top.
TEST_F(SelectSceneTest, TheEndsHoldAndInputWaitsForTheMoveAndThePages) {
    SelectScene& map = OpenMap();
    const Vector3 start = map.transform().position();
    Drag(100.0f);  // rightward at the first chapter
    EXPECT_EQ(map.currentChapter, 1);
    EXPECT_FALSE(map.moving);
    EXPECT_EQ(map.transform().position(), start);

    Drag(-100.0f);
    EXPECT_TRUE(map.moving);
    Drag(-100.0f);  // during the move
    Settle(map);
    EXPECT_EQ(map.currentChapter, 2);
    EXPECT_FLOAT_EQ(map.transform().position().z, start.z + ChapterMapContent::kBetweenDistance);

    MainMenuScreens::currentScreen = MenuScreen::VideoPanel;
    Drag(-100.0f);
    EXPECT_EQ(map.currentChapter, 2);
    MainMenuScreens::currentScreen = MenuScreen::MainMenu;
    for (int i = 0; i < 2; ++i) {
        map.NextScene();
        Settle(map);
    }
    EXPECT_EQ(map.currentChapter, 4);
    Drag(-100.0f);  // leftward at the last chapter
    EXPECT_EQ(map.currentChapter, 4);
    EXPECT_FALSE(map.moving);

    // A press that begins on a widget is the widget's, and one that begins during a move is nobody's:
    // neither release is a swipe or a tap of the map.
    const float midX = static_cast<float>(Screen::width) * 0.5f;
    const float midY = static_cast<float>(Screen::height) * 0.6f;
    const Vector2 arrow = Button(ChapterMapPage::kLeftButton).rect()->screenRect().center();
    Press(arrow.x, arrow.y);
    Release(midX + 300.0f, midY);
    EXPECT_EQ(map.currentChapter, 4);
    map.PreviousScene();
    Press(midX, midY);
    Settle(map);
    Release(midX + 300.0f, midY);
    EXPECT_EQ(map.currentChapter, 3);
    EXPECT_FALSE(map.moving);
}

// A locked chapter shows its own lock details only; the arrows show while there is a chapter their way.
TEST_F(SelectSceneTest, TheArrowsShowEachChaptersLockAndButtons) {
    Unlock(3);
    SelectScene& map = OpenMap();
    EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::Chapter(1), 0), 1);
    struct Step {
        const char* arrow;
        int chapter;
        bool locked;
        bool left, right;
    };
    const Step steps[] = {
        {ChapterMapPage::kRightButton, 2, true, true, true},
        {ChapterMapPage::kRightButton, 3, false, true, true},
        {ChapterMapPage::kRightButton, 4, true, true, false},
        {ChapterMapPage::kLeftButton, 3, false, true, true},
        {ChapterMapPage::kLeftButton, 2, true, true, true},
        {ChapterMapPage::kLeftButton, 1, false, false, true},
    };
    for (const Step& s : steps) {
        Click(s.arrow);
        Settle(map);
        EXPECT_EQ(map.currentChapter, s.chapter);
        EXPECT_EQ(map.LockPanel->activeSelf(), s.locked) << s.chapter;
        for (std::size_t k = 0; k < map.LockInfo.size(); ++k) {
            EXPECT_EQ(map.LockInfo[k]->activeSelf(), s.locked && static_cast<int>(k) == s.chapter - 2)
                << s.chapter << " info " << k;
        }
        EXPECT_EQ(map.HideObj[0]->activeSelf(), !s.locked) << s.chapter;
        EXPECT_EQ(map.LeftBtn->activeSelf(), s.left) << s.chapter;
        EXPECT_EQ(map.RightBtn->activeSelf(), s.right) << s.chapter;
    }
}

// Chapter 3 costs 2000 coins: with them it is bought and the lock goes, a coin short the note shows.
TEST_F(SelectSceneTest, UnlockingChapterThreeTakesItsPriceOrShowsTheNote) {
    struct Case {
        int coins;
        bool bought;
        int coinsAfter;
    };
    for (const Case c : {Case{1999, false, 1999}, Case{2000, true, 0}, Case{5000, true, 3000}}) {
        PrefsStore::SetInt(PrefsKeys::Chapter(3), 0);
        SelectScene& map = OpenMap();
        SetCoins(c.coins);
        for (int i = 0; i < 2; ++i) {
            map.NextScene();
            Settle(map);
        }
        ASSERT_TRUE(map.LockPanel->activeSelf());
        Click("Unlock");
        Frames(30);
        EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::TotalCoins, -1), c.coinsAfter) << c.coins;
        EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::Chapter(3), 0), c.bought ? 1 : 0) << c.coins;
        EXPECT_EQ(map.LockPanel->activeSelf(), !c.bought) << c.coins;
        EXPECT_EQ(map.HideObj[0]->activeSelf(), c.bought) << c.coins;
        EXPECT_EQ(Shown("unSufficentCoinsStore"), !c.bought) << c.coins;
        EXPECT_EQ(GameData::CurrentScenePlayer, c.bought ? 2 : 0) << c.coins;
    }
}

// The chapter the camera stops on is the next run's when it is open; a locked one keeps the run in
// the last open chapter shown. Back on the main menu, Play runs there.
TEST_F(SelectSceneTest, AnOpenChapterChosenOnTheMapIsWhereTheNextRunGoes) {
    struct Case {
        int unlocked;  // chapters 2..unlocked are open
        int arrows;    // right-arrow presses from chapter 1
        int runChapter;
    };
    for (const Case c : {Case{2, 1, 1}, Case{4, 3, 3}, Case{2, 2, 1}, Case{1, 1, 0}}) {
        for (int ch = 2; ch <= 4; ++ch) PrefsStore::SetInt(PrefsKeys::Chapter(ch), ch <= c.unlocked ? 1 : 0);
        GameData::CurrentScenePlayer = 2;  // what an earlier visit left: opening starts from chapter 1
        SelectScene& map = OpenMap();
        EXPECT_EQ(GameData::CurrentScenePlayer, 0);
        for (int i = 0; i < c.arrows; ++i) {
            Click(ChapterMapPage::kRightButton);
            Settle(map);
        }
        EXPECT_EQ(GameData::CurrentScenePlayer, c.runChapter) << c.unlocked << "/" << c.arrows;
        Click(ChapterMapPage::kBackButton);
        BackToGameScene();
        MainMenuScreens::main->OnButtunClick("PlayButton");
        Frames(1);
        PlayerController* pc = MainMenuScreens::main->PC.get();
        ASSERT_NE(pc, nullptr);
        EXPECT_EQ(pc, MainMenuScreens::main->ScenePlayers[static_cast<std::size_t>(c.runChapter)]
                          ->GetComponentInChildren<PlayerController>())
            << c.unlocked << "/" << c.arrows;
    }
}

// The Map tile of the main menu takes the player to the map; the second and fourth trips ask for an
// ad first. The back button and the back key both lead through the launch scene to the main menu.
TEST_F(SelectSceneTest, TheMapTileOpensTheMapAndBothWaysBackReturnToTheMenu) {
    LoadMenu();
    Frames(30);
    LoadInterstitial();
    const int asked[] = {0, 1, 0, 1};
    for (int trip = 0; trip < 4; ++trip) {
        const int before = interstitialShows + Shows(ads->_orvoAdUnitId);
        Click("Map");
        Frames(30);
        ASSERT_EQ(SceneManager::GetActiveScene().name, ChapterMapContent::kSceneName) << trip;
        EXPECT_EQ(GameData::clickSelectScene, trip + 1);
        EXPECT_EQ(interstitialShows + Shows(ads->_orvoAdUnitId) - before, asked[trip]) << trip;
        if (trip % 2 == 1) {
            Click(ChapterMapPage::kBackButton);
        } else {
            input.QueueKeyDown(KeyCode::Escape);
            Frames(1);
            input.QueueKeyUp(KeyCode::Escape);
            Frames(1);
        }
        BackToGameScene();
        EXPECT_EQ(MainMenuScreens::currentScreen, MenuScreen::MainMenu);
        EXPECT_TRUE(Shown("MainPanel"));
        if (trip == 0) LoadInterstitial();  // the manager's next one
    }
}

// Play on an open chapter goes behind the loading panel straight into a run in that chapter; a
// locked chapter offers no Play.
TEST_F(SelectSceneTest, PlayOnAnOpenChapterStartsARunThere) {
    Unlock(2);
    SelectScene& map = OpenMap();
    map.NextScene();
    Settle(map);
    Frames(10);
    Click(ChapterMapPage::kPlayButton);
    Frames(3);
    const GameObject* loading = nullptr;
    World::ForEachObject([&](GameObject& go) {
        if (go.name == ChapterMapPage::kLoading) loading = &go;
    });
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->activeInHierarchy()) << "the loading panel is up";
    for (int i = 0; i < 150 && SceneManager::GetActiveScene().name != GameSceneContent::kSceneName; ++i)
        Frames(1);
    ASSERT_EQ(SceneManager::GetActiveScene().name, GameSceneContent::kSceneName);
    const auto running = [] {
        const GameController* gc = GameController::Static;
        return gc && gc->currentGameState != GameState::SelectPlayer;
    };
    for (int i = 0; i < 60 && !running(); ++i) Frames(1);
    EXPECT_TRUE(running()) << "no main menu in between";
    EXPECT_EQ(GameData::CurrentScenePlayer, 1);

    SelectScene& again = OpenMap();
    again.NextScene();
    Settle(again);
    again.NextScene();
    Settle(again);
    Frames(10);
    EXPECT_EQ(ShownButton(ChapterMapPage::kPlayButton), nullptr) << "chapter 3 is locked";
}

// R starts the map over: a new map on its first chapter, the one a step right forgotten.
TEST_F(SelectSceneTest, TheRKeyStartsTheMapOver) {
    Unlock(2);
    SelectScene& first = OpenMap();
    first.NextScene();
    Settle(first);
    ASSERT_EQ(first.currentChapter, 2);
    const Handle<SelectScene> before(&first);
    input.QueueKeyDown(KeyCode::R);
    Frames(1);
    input.QueueKeyUp(KeyCode::R);
    Frames(30);
    EXPECT_FALSE(before) << "the scene was built again";
    ASSERT_NE(SelectScene::main, nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name, ChapterMapContent::kSceneName);
    EXPECT_EQ(SelectScene::main->currentChapter, 1);
}

// The video gift shows while a video is ready; touching it opens the offer, which holds the map
// until it is closed. Touching the animal opens the dressing room.
TEST_F(SelectSceneTest, TouchingTheGiftOpensTheVideoOfferAndTheAnimalTheDressingRoom) {
    SelectScene& map = OpenMap();
    LoadRewardedVideo();
    Frames(1);
    // The first chapter's, in front of the camera.
    GameObject* gift = nullptr;
    GameObject* animal = nullptr;
    World::ForEachObject([&](GameObject& go) {
        const Transform* parent = go.transform().parent();
        if (!parent || parent->gameObject().name != "Chapter1" || !go.activeInHierarchy()) return;
        if (go.tag == "VideoGift") gift = &go;
        if (go.tag == "Player") animal = &go;
    });
    ASSERT_NE(gift, nullptr);
    ASSERT_NE(animal, nullptr);
    const Vector3 at = map.m_Camera->WorldToScreenPoint(gift->transform().position());
    Press(at.x, at.y);
    Release(at.x, at.y);
    Frames(30);
    EXPECT_TRUE(Shown("VideoPanel"));
    EXPECT_EQ(MainMenuScreens::currentScreen, MenuScreen::VideoPanel);
    Drag(-100.0f);
    EXPECT_EQ(map.currentChapter, 1);
    Click("CloseVideoPanel");
    Frames(30);
    EXPECT_FALSE(Shown("VideoPanel"));
    EXPECT_EQ(MainMenuScreens::currentScreen, MenuScreen::MainMenu);

    const Vector3 body = map.m_Camera->WorldToScreenPoint(animal->transform().position() + Vector3(0, 1, 0));
    Press(body.x, body.y);
    Release(body.x, body.y);
    Frames(2);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "DressUp");
}

}  // namespace
}  // namespace lanehop::test
