// Swipes on a 1080-pixel-wide screen through the real input path.
#include <string>

#include "support/GameSceneFixture.h"
#include "track/ShurikenController.h"

namespace lanehop::test {
namespace {

// Registers the projectile prefab on the first call and finds it by name on later ones, so the
// same name is not registered twice within a process.
const Prefab& ThrowTemplate() {
    if (const Prefab* p = PrefabRegistry::Find("Test/Input/Projectile")) return *p;
    return PrefabRegistry::Register("Test/Input/Projectile", [](GameObject& root) {
        root.AddComponent<ShurikenController>().speed = 30.0f;
    });
}

class InputControllerTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        pc = StartRun(0);
        // The controller is read from its static once the run is playing, because it belongs to
        // the game scene; the assert ends a test before a null pointer could be used.
        WaitUntilPlaying();
        Frames(5);
        in = InputController::Static;
        ASSERT_NE(in, nullptr);
    }
    // Down, Move and Up queue one pointer event and run one frame for it, so two events never
    // share a frame and a test can check the state between them.
    void Down(float x, float y) {
        input.QueuePointer(InputSystem::PointerAction::Down, x, y);
        Frames(1);
    }
    void Move(float x, float y) {
        input.QueuePointer(InputSystem::PointerAction::Move, x, y);
        Frames(1);
    }
    void Up(float x, float y) {
        input.QueuePointer(InputSystem::PointerAction::Up, x, y);
        Frames(1);
    }
    PlayerController* pc = nullptr;
    InputController* in = nullptr;
};

// The limit of 72 px is 1080 divided by 15. toucheCount is 1 while a press is being followed, -1
// once it has given its swipe and 0 after release.
TEST_F(InputControllerTest, ThresholdIsScreenWidthOverSensitivity) {
    Down(500, 800);
    Move(570, 800);  // 70 px: below 72
    EXPECT_FALSE(in->swipeRight);
    EXPECT_EQ(in->toucheCount, 1);
    Move(575, 800);  // 75 px, finger still down
    EXPECT_TRUE(in->swipeRight);
    EXPECT_EQ(in->toucheCount, -1);
    EXPECT_EQ(pc->currentLane, PlayerController::PlayerLane::three);
    Up(575, 800);
    EXPECT_EQ(in->toucheCount, 0);
}

TEST_F(InputControllerTest, ExactDiagonalIsIgnoredForTheRestOfThePress) {
    Down(500, 800);
    Move(560, 860);  // 84.9 px at exactly 45 degrees
    EXPECT_EQ(in->toucheCount, 0);
    // 200 px from the press point and well past the limit, so it is the earlier diagonal that
    // blocks it and not the distance.
    Move(500, 1000);  // a clear upward drag in the same press
    EXPECT_FALSE(in->swipeUp);
    EXPECT_FALSE(in->swipeRight);
    Up(500, 1000);
}

TEST_F(InputControllerTest, RightThenUpGivesOnlyRight) {
    Down(500, 800);
    Move(600, 800);
    // The second leg alone is 200 px upward, which would be a swipe if the press had not already
    // been spent on the right.
    Move(600, 1000);
    EXPECT_TRUE(in->swipeRight);
    EXPECT_FALSE(in->swipeUp);
    EXPECT_FALSE(in->isJump);
    Up(600, 1000);
    // A new press can swipe again.
    Down(500, 800);
    Move(500, 900);
    EXPECT_TRUE(in->swipeUp);
    EXPECT_TRUE(in->isJump);
}

TEST_F(InputControllerTest, SpaceSetsAndReleaseCancelsTheJumpRequest) {
    pc->CurrentState = PlayerStates::Idle;  // keep the request from being used
    input.QueueKeyDown(KeyCode::Space);
    Frames(1);
    EXPECT_TRUE(in->isJump);
    Frames(3);
    EXPECT_TRUE(in->isJump);  // holding does not repeat or clear it
    input.QueueKeyUp(KeyCode::Space);
    Frames(1);
    EXPECT_FALSE(in->isJump);
    in->Down_Button_Action_Perfrom("Jump");
    EXPECT_TRUE(in->isJump);
    in->UP_Button_Action_Perfrom("jump");  // names compare exactly
    EXPECT_TRUE(in->isJump);
    in->UP_Button_Action_Perfrom("Jump");
    EXPECT_FALSE(in->isJump);
}

TEST_F(InputControllerTest, RollIsRefusedWhenNotRunningButTheSwipeIsRecorded) {
    pc->CurrentState = PlayerStates::fly;
    Down(500, 800);
    Move(500, 700);
    EXPECT_TRUE(in->swipeDown);
    // The mission count runs downward: a refused roll leaves it at 0, and the accepted one below
    // brings it to -1.
    EXPECT_EQ(PrefsStore::GetInt("MissionRoll/SlideCount", 0), 0);
    Up(500, 700);
    pc->CurrentState = PlayerStates::PlayerAlive;
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(PrefsStore::GetInt("MissionRoll/SlideCount", 0), -1);
}

TEST_F(InputControllerTest, AThrowSendsAProjectileAheadOnlyWhileTheRunnerRuns) {
    GameController* gc = GameController::Static;
    // The scene's projectile is replaced by the plain template so that the shot's speed is known.
    gc->Projectile = &ThrowTemplate();
    Frames(1);
    const int before = gc->TotalProjectileCount;
    in->ThrowShuriken();
    EXPECT_TRUE(in->stopTutorial);
    EXPECT_EQ(gc->TotalProjectileCount, before - 1);
    // A shot is named after the count before the throw: with 5 left it is "Projectile5" and the
    // total drops to 4.
    GameObject* shot = GameObject::Find("Projectile" + std::to_string(before));
    ASSERT_NE(shot, nullptr);
    const float z0 = shot->transform().position().z;
    EXPECT_NEAR(z0, PlayerController::thisPosition.z + gc->ProjectileOffset.z, 1e-3f);
    Frames(10);
    // Looks the shot up again before using the pointer, since a destroyed projectile would leave
    // it dangling.
    ASSERT_NE(GameObject::Find("Projectile" + std::to_string(before)), nullptr);
    // At speed 30 the shot covers 5 units in a sixth of a second.
    EXPECT_GT(shot->transform().position().z, z0 + 5.0f);

    in->stopTutorial = false;
    pc->CurrentState = PlayerStates::PlayerDead;
    in->ThrowShuriken();
    EXPECT_TRUE(in->stopTutorial);  // every attempt counts for the tutorial
    EXPECT_EQ(gc->TotalProjectileCount, before - 1);
}

}  // namespace
}  // namespace lanehop::test
