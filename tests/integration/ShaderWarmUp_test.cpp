// The game from its splash to a run under way, drawn by the window's GL backend: every kind of draw it
// makes on the way is on the shader warm-up's list, so none of them waits for the driver's compiler.
#include <memory>
#include <string>

#include "app/FrameStats.h"
#include "content/Content.h"
#include "menus/TestAds.h"
#include "platform/render/gl/GlShaderWarmUp.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UISystem.h"
#include "runner/AutoPilot.h"
#include "support/GameSceneFixture.h"
#include "support/GlTestFixture.h"

namespace lanehop::test {
namespace {

class ShaderWarmUpTest : public GlTestFixtureOn<GameSceneFixture> {
protected:
    ShaderWarmUpTest() : GlTestFixtureOn(270, 480) {}

    void SetUp() override {
        GlTestFixtureOn::SetUp();
        if (IsSkipped()) return;
        UILayout::Reset();
        ads.Install();
        ui = std::make_unique<UISystem>();
        GameLoop::AddSystem(ui.get());
        AutoPilot::input = &input;
    }
    void TearDown() override {
        AutoPilot::input = nullptr;
        if (ui) GameLoop::RemoveSystem(ui.get());
        World::DestroyAll();
        ui.reset();  // lets go of the render system first
        GlTestFixtureOn::TearDown();
        ads.Uninstall();
        UILayout::Reset();
    }

    TestAds ads;
    std::unique_ptr<UISystem> ui;
};

TEST_F(ShaderWarmUpTest, EveryKindOfDrawFromTheSplashToARunIsWarmedUp) {
    PrefsStore::SetInt(PrefsKeys::Tutorials, 0);  // a fresh installation: the lesson's pictures too
    SceneManager::LoadImmediately(Content::kFirstScene);
    GameObject* pilot = GameObject::Create("AutoPilot");
    DontDestroyOnLoad(*pilot);
    pilot->AddComponent<AutoPilot>();
    int running = 0;
    for (int frame = 0; frame < 30 * 40 && running < 30 * 8; ++frame) {
        Frames(1);
        if (FrameStats::IsRunningFrame()) ++running;
    }
    EXPECT_EQ(running, 30 * 8) << "eight seconds of a run";
    EXPECT_TRUE(backend->warmedUp());
    const GlShaderWarmUp warmUp;
    for (const GlDrawKind& kind : backend->KindsDrawn()) {
        EXPECT_TRUE(warmUp.Covers(kind)) << "drawn and not warmed up: " << kind.Describe();
    }
    EXPECT_GE(backend->KindsDrawn().size(), 8u);
}

}  // namespace
}  // namespace lanehop::test
