// Long runs of the real game scene: the block chain keeps its lead, and the run camera frames the
// runner where the physics step left it.
#include "runner/PlayerCamera.h"
#include "runner/RunnerContactFixture.h"

namespace lanehop::test {
namespace {

class TrackAndCameraTest : public RunnerContactFixture {};

// The bike road's slots are 50 long, as long as the runner goes between two tests: any distance lost
// per test would let the runner run off the end of the road.
TEST_F(TrackAndCameraTest, TheBikeRoadStaysAheadOfTheRunnerForTenMinutesAt30Fps) {
    PlayerController& pc = Running(3);
    GameController& gc = *GameController::Static;
    const float firstMark = gc.lastPlayerPosition;
    float leastLead = 1e9f;
    const int frames = 10 * 60 * 30;
    for (int i = 0; i < frames; ++i) {
        Frames(1);
        if (gc.blocksCreated > 0)
            leastLead = std::min(leastLead, gc.lastObjPosition.z - pc.transform().position().z);
    }
    const float z = pc.transform().position().z;
    EXPECT_GT(z, 11000.0f);
    EXPECT_GT(leastLead, 45.0f);
    // One block per 50 units run, placed on consecutive slots.
    EXPECT_NEAR(gc.lastPlayerPosition, firstMark + 50.0f * static_cast<float>(gc.blocksCreated), 0.01f);
    EXPECT_GT(gc.lastPlayerPosition, z - 50.0f);
    EXPECT_EQ(gc.lastObjPosition.z, gc.StartWorldOffset + 50.0f * static_cast<float>(gc.newWay_Index - 1));
}

TEST_F(TrackAndCameraTest, TheCameraFramesTheRunnerWhereThisStepLeftIt) {
    PlayerController& pc = Running(0);
    PlayerCamera& cam = *PlayerCamera::Static;
    Transform& target = *cam.targetTrans;
    // Running: the smoothed z trails by the steady lag of a follow that sees each step's move,
    // v (1 - f) / f, not one step more.
    Frames(60);
    const float perStep = 10.0f * pc.speed * pc.speed * Time::fixedDeltaTime * Time::fixedDeltaTime;
    const float f = cam.camChangeSpeedZ;
    EXPECT_NEAR(target.position().z - cam.camPositionZ, perStep * (1.0f - f) / f, 1e-3f);

    // Flying: the camera's z is rigid to the target, so it holds its pull-back exactly.
    Pickup("FlyMode", Ahead(pc, 3.0f));
    ASSERT_TRUE(RunUntil([&] { return pc.CurrentState == PlayerStates::fly; }, 20));
    Frames(1);
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        SCOPED_TRACE("frame " + std::to_string(i));
        const Vector3 t = target.position();
        const Vector3 c = cam.transform().position();
        ASSERT_NEAR(c.z, t.z - cam.flyModeOffset.z, 1e-3f);
        ASSERT_NEAR(c.y, cam.camPositionY + cam.flyModeOffset.y, 1e-4f);
    }
}

}  // namespace
}  // namespace lanehop::test
