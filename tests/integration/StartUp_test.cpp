// From a cold start to the game scene's main menu, headless with the widget kit: the splash from the
// first frame, the loading scene's bar and line, the one interstitial of the loading screen, and the
// frames each step takes.
#include <memory>
#include <set>
#include <string>

#include "content/ui/LoadingContent.h"
#include "content/ui/SplashContent.h"
#include "menus/StartScreen.h"
#include "menus/TestAds.h"
#include "menus/UIAssistant.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/null/NullRenderBackend.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UISystem.h"
#include "support/GameSceneFixture.h"

namespace lanehop::test {
namespace {

class StartUpTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        UILayout::Reset();
        ads.Install();
        render = std::make_unique<RenderSystem>(std::make_unique<NullRenderBackend>());
        ui = std::make_unique<UISystem>();
        GameLoop::AddSystem(ui.get());
        GameLoop::AddSystem(render.get());
    }
    void TearDown() override {
        GameLoop::RemoveSystem(ui.get());
        GameLoop::RemoveSystem(render.get());
        World::DestroyAll();
        ui.reset();
        render.reset();
        GameSceneFixture::TearDown();
        ads.Uninstall();
        UILayout::Reset();
    }

    static std::string Active() { return SceneManager::GetActiveScene().name; }
    // Frames until the active scene is no longer the one given.
    static int FramesIn(const std::string& scene, int maxFrames = 120) {
        int n = 0;
        while (n < maxFrames && Active() == scene) {
            Frames(1);
            ++n;
        }
        return n;
    }
    static bool Shown(const char* object) {
        const GameObject* go = GameObject::Find(object);
        const UIRect* rect = go ? go->GetComponent<UIRect>() : nullptr;
        return rect && rect->laidOut();
    }

    TestAds ads;
    std::unique_ptr<RenderSystem> render;  // before the UI system, which lets go of it first
    std::unique_ptr<UISystem> ui;
};

TEST_F(StartUpTest, TheFirstFrameIsTheSplash) {
    SceneManager::LoadImmediately(Content::kFirstScene);
    Frames(1);
    EXPECT_EQ(Active(), SplashContent::kSceneName);
    EXPECT_TRUE(Shown("Splash"));
    EXPECT_TRUE(Shown("Title"));
    EXPECT_EQ(GameObject::Find("Title")->GetComponent<UILabel>()->text, "Lanehop");
    // The sky covers the whole window, so no part of the frame is left black.
    const ScreenRect& sky = GameObject::Find("Splash")->GetComponent<UIRect>()->screenRect();
    EXPECT_FLOAT_EQ(sky.width, static_cast<float>(Screen::width));
    EXPECT_FLOAT_EQ(sky.height, static_cast<float>(Screen::height));
    EXPECT_GT(ui->drawCalls(), 0);
}

TEST_F(StartUpTest, ColdStartReachesTheMainMenuThroughSplashAndLoading) {
    SceneManager::LoadImmediately(Content::kFirstScene);
    const int splash = FramesIn(SplashContent::kSceneName);
    EXPECT_GE(splash, 30);
    EXPECT_LE(splash, 31);
    ASSERT_EQ(Active(), LoadingContent::kSceneName);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    const int loading = FramesIn(LoadingContent::kSceneName);
    // Half a second of bar, then 0.2 s standing full.
    EXPECT_GE(loading, 21);
    EXPECT_LE(loading, 24);
    ASSERT_EQ(Active(), GameSceneContent::kSceneName);
    Frames(1);
    ASSERT_NE(MainMenuScreens::main, nullptr);
    EXPECT_EQ(MainMenuScreens::currentScreen, MainMenuScreens::MenuScreens::MainMenu);
    EXPECT_EQ(GameController::Static->currentGameState, GameState::SelectPlayer);
    EXPECT_TRUE(GameObject::Find("MainPanel")->activeInHierarchy());
}

TEST_F(StartUpTest, TheLoadingBarFillsSteadilyWhileItsLineCycles) {
    SceneManager::LoadImmediately(LoadingContent::kBuildIndex);
    UISlider* bar = GameObject::Find("LoadingBar")->GetComponent<UISlider>();
    UILabel* line = GameObject::Find("LoadingText")->GetComponent<UILabel>();
    float last = 0.0f;
    std::set<std::string> texts;
    while (Active() == LoadingContent::kSceneName) {
        Frames(1);
        if (Active() != LoadingContent::kSceneName) break;
        EXPECT_GE(bar->value(), last);
        last = bar->value();
        texts.insert(line->text);
    }
    EXPECT_EQ(last, 1.0f);
    EXPECT_EQ(texts, (std::set<std::string>{"Loading", "Loading.", "Loading..", "Loading..."}));
    EXPECT_EQ(Active(), GameSceneContent::kSceneName);
}

// The press stays held through the loading screen and is let go on the menu: that is no Play.
TEST_F(StartUpTest, AHeldPressLeavesTheSplashEarlyAndStartsNoRun) {
    SceneManager::LoadImmediately(Content::kFirstScene);
    Frames(3);
    input.QueuePointer(InputSystem::PointerAction::Down, 500, 900);
    Frames(1);
    EXPECT_EQ(Active(), LoadingContent::kSceneName);
    FramesIn(LoadingContent::kSceneName);
    ASSERT_EQ(Active(), GameSceneContent::kSceneName);
    Frames(2);
    input.QueuePointer(InputSystem::PointerAction::Up, 500, 900);
    Frames(3);
    EXPECT_EQ(GameController::Static->currentGameState, GameState::SelectPlayer);
}

TEST_F(StartUpTest, AReadyInterstitialShowsOnceDuringLoading) {
    GameObject& manager = TestAds::PlaceManager().gameObject();
    SceneManager::LoadImmediately(Content::kFirstScene);
    FramesIn(SplashContent::kSceneName);
    EXPECT_EQ(ads.asked(), 0);  // not on the splash
    FramesIn(LoadingContent::kSceneName);
    EXPECT_EQ(ads.a.interstitialShows, 1);
    EXPECT_EQ(Active(), GameSceneContent::kSceneName);
    EXPECT_EQ(MobileAdsManager::main, manager.GetComponent<MobileAdsManager>());
}

}  // namespace
}  // namespace lanehop::test
