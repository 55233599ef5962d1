// The runner in the real game scene: forward motion, jumps, lanes, the speed ramp, flight.
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/physics/CharacterController.h"
#include "runner/PlayerCamera.h"
#include "support/GameSceneFixture.h"

namespace lanehop::test {
namespace {

// The tests drive one real run: Playing hands back a runner that is already on the ground, and
// each test then sets public fields or input flags and steps whole frames of 1/30 s. Physics moves
// in fixed 0.02 s steps, so a frame at time scale 1 holds one or two of them.
class RunnerMotionTest : public GameSceneFixture {
protected:
    // EXPECT is used here because gtest's ASSERT macros return void and can't stand in a function
    // that returns a reference.
    PlayerController& Playing(int chapter = 0) {
        PlayerController* pc = StartRun(chapter);
        EXPECT_NE(pc, nullptr);
        WaitUntilPlaying();
        // Let the intro's last frame hand over and the runner settle on the ground.
        Frames(10);
        return *pc;
    }
    // This is the full path hash on layer 0, so compare it with "Base Layer.Run"; the hash of
    // plain "Run" never matches.
    int StateHash(PlayerController& pc) { return pc.anim->GetCurrentAnimatorStateInfo(0).fullPathHash; }
};

TEST_F(RunnerMotionTest, AdvancesPointFourUnitsPerStepAtSpeedTen) {
    PlayerController& pc = Playing();
    ASSERT_TRUE(pc.controller->isGrounded());
    // The time scale creeps up during a run. Resetting it just before the measurement keeps 3
    // frames at 0.1 s, which is exactly 5 steps of 0.02 s.
    Time::timeScale = 1.0f;
    const float z0 = pc.transform().position().z;
    Frames(3);  // 5 steps at 1/30 s per frame
    const float z1 = pc.transform().position().z;
    const int steps = 5;
    // A speed of 10 gives 10 * 10 * 10 * 0.02 * 0.02 = 0.4 per step: the distance grows with the
    // square of speed.
    EXPECT_NEAR((z1 - z0) / steps, 0.4f, 0.01f);
}

TEST_F(RunnerMotionTest, NormalJumpRisesOnePointSixAtGravityTwenty) {
    PlayerController& pc = Playing();
    ASSERT_FLOAT_EQ(pc.gravity, 20.0f);
    const float ground = pc.transform().position().y;
    InputController::Static->isJump = true;
    float peak = ground;
    // Forty frames are about 1.3 s, longer than the 0.8 s that a jump at 8 up and 20 down lasts.
    // Reading the height once a frame can skip a step, but the steps beside the top differ from it
    // by only 0.008, within the tolerance.
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        peak = std::max(peak, pc.transform().position().y);
    }
    // 8^2 / (2 * 20) = 1.6 in closed form; gravity applied before each 0.02 s move gives 1.52.
    EXPECT_NEAR(peak - ground, 1.52f, 0.01f);
    // Each jump takes one off the stored count, so -1 also shows that the single request gave a
    // single jump.
    EXPECT_EQ(PrefsStore::GetInt("MissionJumpCount", 0), -1);
    EXPECT_FALSE(InputController::Static->isJump);
}

TEST_F(RunnerMotionTest, JumpRequestWaitsForGroundedRunState) {
    PlayerController& pc = Playing();
    const int run = Animator::StringToHash("Base Layer.Run");
    // During a roll the request stays pending until the roll is over.
    InputController::Static->RollPlayer();
    Frames(2);
    ASSERT_EQ(StateHash(pc), Animator::StringToHash("Base Layer.Roll"));
    InputController::Static->isJump = true;
    Frames(5);
    EXPECT_TRUE(InputController::Static->isJump);
    EXPECT_LT(pc.transform().position().y, 1.05f);
    // The count bounds the wait at 2 s, so a runner stuck in the roll fails the checks below
    // instead of hanging the test.
    int waited = 0;
    while (StateHash(pc) != run && waited < 60) {
        Frames(1);
        ++waited;
    }
    Frames(3);
    EXPECT_FALSE(InputController::Static->isJump);
    EXPECT_GT(pc.transform().position().y, 1.2f);
    // In the air: a new request waits for the landing.
    InputController::Static->isJump = true;
    Frames(3);
    EXPECT_TRUE(InputController::Static->isJump);
    for (int i = 0; i < 60 && InputController::Static->isJump; ++i) Frames(1);
    EXPECT_FALSE(InputController::Static->isJump);
}

TEST_F(RunnerMotionTest, TwoQuickLaneChangesEaseStraightToTheOuterLane) {
    PlayerController& pc = Playing();
    // Lane and lanePosition are set as a pair, so the enum and the x value agree on the first lane
    // before the changes begin.
    pc.currentLane = PlayerController::PlayerLane::one;
    pc.lanePosition = pc.LanesPositions[0];
    Frames(1);
    pc.RightSideMoving();
    Frames(1);
    // The second request comes one frame after the first, while the runner is still easing across.
    pc.RightSideMoving();
    EXPECT_EQ(pc.currentLane, PlayerController::PlayerLane::three);
    float last = pc.transform().position().x;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        const float x = pc.transform().position().x;
        EXPECT_GT(x, last - 1e-4f) << "frame " << i;  // never turns back or holds at the middle
        last = x;
    }
    EXPECT_NEAR(last, pc.LanesPositions[2], 0.05f);
    pc.RightSideMoving();  // already outermost
    EXPECT_EQ(pc.currentLane, PlayerController::PlayerLane::three);
}

TEST_F(RunnerMotionTest, LaneChangeLooksDoneInAboutAFifthOfASecond) {
    PlayerController& pc = Playing();
    pc.RightSideMoving();
    Frames(6);  // 0.2 s
    // The share of the way from the middle lane to the right one: 0 at the start, 1 on arrival.
    const float done =
        (pc.transform().position().x - pc.LanesPositions[1]) / (pc.LanesPositions[2] - pc.LanesPositions[1]);
    EXPECT_GT(done, 0.9f);
}

TEST_F(RunnerMotionTest, TimeScaleRampIsCappedAtOnePointFour) {
    PlayerController& pc = Playing();
    // Starting 0.001 under the cap lets 2 s of ramp reach it; without the cap the value would end
    // above 1.4.
    Time::timeScale = 1.399f;
    Frames(60);
    EXPECT_FLOAT_EQ(Time::timeScale, 1.4f);
    (void)pc;
}

TEST_F(RunnerMotionTest, FlightHoldsItsHeightAndYawAndSpeedRecoversAfterwards) {
    PlayerController& pc = Playing();
    // Flight is set up by hand, without a pickup. A height of 9.99 leaves only the end of the
    // climb to 10, so 30 frames are enough.
    pc.CurrentState = PlayerStates::fly;
    pc.isFlyModeIndicator = true;
    pc.flyHeight = 9.99f;
    // The lane change takes x off the middle, so the yaw check below compares a turned runner.
    pc.RightSideMoving();
    Frames(30);
    EXPECT_NEAR(pc.transform().position().y, pc.flyHeight, 1e-3f);
    EXPECT_NEAR(pc.flyHeight, 10.0f, 0.01f);
    EXPECT_EQ(PlayerCamera::Static->currentCam, PlayerCamera::Cam::flyModeCam);
    const float yaw = pc.transform().eulerAngles().y;
    // Euler angles may come back as 0 to 360; DeltaAngle turns 355 into -5, so a left tilt
    // compares correctly.
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, yaw), pc.transform().position().x * pc.tilt, 0.05f);

    struct Case {
        float scale;
    };
    // Recovery must take the same 2.4 s of real time at either time scale.
    for (Case c : {Case{1.0f}, Case{1.4f}}) {
        pc.CurrentState = PlayerStates::fly;
        pc.speed = pc.TopSpeed;
        pc.JetPackPowerReset();
        EXPECT_EQ(PlayerCamera::Static->currentCam, PlayerCamera::Cam::NormalCam);
        Time::timeScale = c.scale;
        Frames(1);
        EXPECT_LT(pc.speed, 4.5f) << c.scale;
        double real = 0.0;
        while (pc.speed < pc.presentSpeed - 1e-3f && real < 5.0) {
            // Set again before each frame, or the ramp would change the scale under test.
            Time::timeScale = c.scale;
            Frames(1);
            real += kFrame;
        }
        EXPECT_NEAR(real, 2.4, 0.25) << "scale " << c.scale;
        EXPECT_NEAR(Mathf::DeltaAngle(0.0f, pc.transform().eulerAngles().y), Mathf::DeltaAngle(0.0f, yaw),
                    2.0f);
    }
}

TEST_F(RunnerMotionTest, CameraIntroEndsBehindTheRunnerAndStartsTheRun) {
    StartRun(2);
    GameController& gc = *GameController::Static;
    EXPECT_EQ(gc.currentGameState, GameState::Ready);
    Transform& cam = PlayerCamera::Static->transform();
    int frames = 0;
    // The cap is 200 frames; the expected 0.96 s is about 29, and 26 to 31 pass.
    while (gc.currentGameState != GameState::Playing && frames < 200) {
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(gc.currentGameState, GameState::Playing);
    EXPECT_NEAR(frames * kFrame, 0.96, 0.1);
    const Vector3 p = cam.position();
    EXPECT_NEAR(p.x, 0.0f, 1e-3f);
    EXPECT_NEAR(p.y, 3.8f, 1e-3f);
    EXPECT_NEAR(p.z, 200.8f, 1e-3f);
    const Vector3 e = cam.eulerAngles();
    EXPECT_NEAR(e.x, 20.0f, 1e-2f);
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, e.y), 0.0f, 1e-2f);
}

}  // namespace
}  // namespace lanehop::test
