// Swipes on a 1080-pixel-wide screen through the real input path.
#include "support/GameSceneFixture.h"

namespace lanehop::test {
namespace {

class InputControllerTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        pc = StartRun(0);
        WaitUntilPlaying();
        Frames(5);
        in = InputController::Static;
        ASSERT_NE(in, nullptr);
    }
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
    Move(500, 1000);  // a clear upward drag in the same press
    EXPECT_FALSE(in->swipeUp);
    EXPECT_FALSE(in->swipeRight);
    Up(500, 1000);
}

TEST_F(InputControllerTest, RightThenUpGivesOnlyRight) {
    Down(500, 800);
    Move(600, 800);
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
    EXPECT_EQ(PrefsStore::GetInt("MissionRoll/SlideCount", 0), 0);
    Up(500, 700);
    pc->CurrentState = PlayerStates::PlayerAlive;
    Tap(KeyCode::DownArrow);
    EXPECT_EQ(PrefsStore::GetInt("MissionRoll/SlideCount", 0), -1);
}

}  // namespace
}  // namespace lanehop::test
