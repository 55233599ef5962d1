// The projectile badge of the real game scene's HUD pulses on screen at every throw.
#include "content/ui/HudActions.h"

#include <vector>

#include "hud/Vex_IngameUiControl.h"
#include "platform/ui/UILayout.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"
#include "support/GameSceneFixture.h"
#include "util/VexAction.h"
#include "util/VexTweener.h"

namespace lanehop::test {
namespace {

class HudActionsTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        UILayout::Reset();
        GameLoop::AddSystem(&ui);
    }
    void TearDown() override {
        GameSceneFixture::TearDown();
        UILayout::Reset();
    }
    // Also finds objects of the HUD while it is hidden.
    static GameObject* Named(std::string_view name) {
        GameObject* found = nullptr;
        World::ForEachObject([&](GameObject& go) {
            if (!found && go.name == name) found = &go;
        });
        return found;
    }

    UISystem ui;
};

TEST_F(HudActionsTest, EachThrowPulsesTheProjectileBadgeOnScreen) {
    GameData::CurrentScenePlayer = 1;
    SceneManager::LoadImmediately(GameSceneContent::kSceneName);
    Frames(1);
    GameObject* hud = Named("HUD");
    ASSERT_NE(hud, nullptr);
    HudActions::Bind(*hud);
    HudActions::Bind(*hud);  // once the scene binds it itself, a second binding must add nothing
    GameObject* badge = Named(HudActions::kProjectileBadge);
    ASSERT_NE(badge, nullptr);
    std::vector<VexAction*> actions;
    badge->GetComponents(actions);
    ASSERT_EQ(actions.size(), 1u);

    MainMenuScreens::main->OnButtunClick("PlayButton");
    WaitUntilPlaying();
    for (int i = 0; i < 60 && !Vex_IngameUiControl::Static; ++i) Frames(1);
    ASSERT_NE(Vex_IngameUiControl::Static, nullptr);
    Frames(20);  // the badge pops in with the HUD; let that settle
    UIRect& rect = *badge->GetComponent<UIRect>();
    ASSERT_FLOAT_EQ(rect.scale, 1.0f);
    const float restWidth = rect.screenRect().width;
    ASSERT_GT(restWidth, 0.0f);

    for (int throwNo = 1; throwNo <= 2; ++throwNo) {
        SCOPED_TRACE(throwNo);
        const int before = GameController::Static->TotalProjectileCount;
        GameController::Static->GenerateWeapon();
        ASSERT_EQ(GameController::Static->TotalProjectileCount, before - 1);
        Frames(1);
        const float pulse = rect.scale;
        EXPECT_GT(pulse, 1.2f);
        Frames(1);  // the next layout draws it at that size
        EXPECT_NEAR(rect.screenRect().width, restWidth * pulse, 1.0f);
        Frames(20);
        EXPECT_FLOAT_EQ(rect.scale, 1.0f);
        EXPECT_NEAR(rect.screenRect().width, restWidth, 0.01f);
    }
}

}  // namespace
}  // namespace lanehop::test
