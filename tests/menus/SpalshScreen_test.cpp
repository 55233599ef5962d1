// The splash: its one second, a touch that leaves early, the back key, and the logo's fade.
#include "menus/SpalshScreen.h"

#include "content/Content.h"
#include "content/ui/LoadingContent.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/UISprite.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

// Runs the splash frame by frame and checks when it gives way to scene 1, the loading scene. SetUp
// registers the game's scenes and a bare splash scene, whose builder leaves handles to the logo
// and the component in the fixture. Tests then queue input or let frames pass, and read the active
// scene, the quit flag or the logo's colour. One second is 30 frames here.
constexpr const char* kSplashScene = "SpalshScreenTest.Splash";

class SpalshScreenTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Content::RegisterAll();
        input.Reset();
        GameLoop::AddSystem(&input);
        Application::ClearQuit();
        // Any value but the -1 that KeepsTheScreenAwake expects, so that a pass shows the splash
        // set it.
        Screen::sleepTimeout = -2;
        SceneManager::Register(kSplashScene, -1, [this] {
            GameObject* go = GameObject::Create("Splash");
            auto& sprite = GameObject::Create("Logo", &go->transform())->AddComponent<UISprite>();
            sprite.color = {0.2f, 0.4f, 0.6f, 0.0f};
            logo = &sprite;
            splash = &go->AddComponent<SpalshScreen>();
            splash->logo = &sprite;
        });
        SceneManager::LoadImmediately(kSplashScene);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Application::ClearQuit();
        Screen::sleepTimeout = -2;
    }
    bool StillSplash() const { return SceneManager::GetActiveScene().name == kSplashScene; }
    // Frames until the splash has gone.
    int FramesShown(int maxFrames = 90) {
        int n = 0;
        // A splash that never leaves gives 90, which fails the bound of 31 instead of hanging the
        // test.
        while (n < maxFrames && StillSplash()) {
            Frames(1);
            ++n;
        }
        return n;
    }

    InputSystem input;
    Handle<UISprite> logo;
    Handle<SpalshScreen> splash;
};

TEST_F(SpalshScreenTest, StaysOneSecondThenTheLoadingSceneTakesOver) {
    const int frames = FramesShown();
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 31);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, LoadingContent::kSceneName);
}

TEST_F(SpalshScreenTest, APressLeavesBeforeTheSecond) {
    enum class Press { Mouse, Touch };
    for (const Press press : {Press::Mouse, Press::Touch}) {
        // Each press needs a new splash. This order keeps the calls paired with the SetUp and
        // TearDown the framework makes around the test.
        TearDown();
        SetUp();
        // Five frames are well short of 30, so a splash gone on the sixth left because of the
        // press.
        Frames(5);
        if (press == Press::Mouse) {
            input.QueuePointer(InputSystem::PointerAction::Down, 300, 400);
        } else {
            input.QueueTouch(7, TouchPhase::Began, 300, 400);
        }
        Frames(1);
        EXPECT_FALSE(StillSplash()) << static_cast<int>(press);
        EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    }
}

TEST_F(SpalshScreenTest, TheBackKeyQuits) {
    Frames(2);
    EXPECT_FALSE(Application::quitRequested());
    input.QueueKeyDown(KeyCode::Escape);
    Frames(1);
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(SpalshScreenTest, KeepsTheScreenAwake) {
    Frames(1);
    EXPECT_EQ(Screen::sleepTimeout, -1);
}

// The logo starts see-through and comes in over a fraction of the second, keeping its colour.
TEST_F(SpalshScreenTest, TheLogoFadesInRatherThanShowingOpaqueAtOnce) {
    Frames(1);
    const float first = logo->color.w;
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 0.5f);
    float last = first;
    // With the frame above this makes 15, half a second. Alpha must still grow on the last of
    // them, so it may not reach 1 any earlier.
    for (int i = 0; i < 14; ++i) {
        Frames(1);
        EXPECT_GT(logo->color.w, last);
        last = logo->color.w;
    }
    EXPECT_GT(last, 0.95f);
    EXPECT_LE(last, 1.0f);
    EXPECT_FLOAT_EQ(logo->color.x, 0.2f);
    EXPECT_FLOAT_EQ(logo->color.z, 0.6f);
    EXPECT_FLOAT_EQ(splash->alphaValue, last);
}

}  // namespace
}  // namespace lanehop::test
