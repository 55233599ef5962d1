// The game scene's small camera components and the chaser where the scene places them: each is there
// with its data, none moves the view or the run while nothing drives it, and each does its job when
// something does.
#include <string>
#include <vector>

#include "content/RunnerAnimator.h"
#include "content/look/ChaserPoser.h"
#include "platform/anim/Animator.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "runner/CameraAdjust.h"
#include "runner/PlayerCamera.h"
#include "runner/PlayerEnemyController.h"
#include "runner/camTargetMovement.h"
#include "runner/rotateCameraOnAcceleration.h"
#include "support/GameSceneFixture.h"

namespace lanehop::test {
namespace {

using EnemyState = PlayerEnemyController::PlayerEnemyStates;

// Shared access to the loaded game scene. The static helpers dereference the main camera and the
// chaser without a check, so load the scene before using them.
class CameraAndChaserTest : public GameSceneFixture {
protected:
    static Transform& CameraTransform() { return Camera::main()->transform(); }
    static PlayerCamera& Follow() { return *Camera::main()->gameObject().GetComponent<PlayerCamera>(); }
    // The position the follow component holds in its own fields. Comparing it with the camera's
    // transform shows whether anything else has moved the view.
    static Vector3 Smoothed() {
        const PlayerCamera& f = Follow();
        return Vector3(f.camPositionX, f.camPositionY, f.camPositionZ);
    }
    PlayerController& Playing(int chapter) {
        PlayerController* pc = StartRun(chapter);
        // An ASSERT cannot be used here, as it returns without a value and this method returns a
        // reference.
        EXPECT_NE(pc, nullptr);
        WaitUntilPlaying();
        return *pc;
    }
    static Transform& Figure() { return *PlayerEnemyController::Static->enemy; }
};

TEST_F(CameraAndChaserTest, CameraHangsUnderTheSwayAndKeepsItsExactPlacementWithoutTilt) {
    PlayerController& pc = Playing(2);
    Transform* sway = CameraTransform().parent();
    ASSERT_NE(sway, nullptr);
    ASSERT_NE(sway->gameObject().GetComponent<rotateCameraOnAcceleration>(), nullptr);
    EXPECT_EQ(sway->position(), Vector3(0.0f, 0.0f, 200.0f));
    const Vector3 start = CameraTransform().position();
    EXPECT_NEAR(start.y, 3.8f, 1e-4f);
    EXPECT_NEAR(start.z, 200.8f, 1e-3f);
    for (int i = 0; i < 90; ++i) {
        // Checked after each frame, so a nudge that lasts a single frame is caught too. The trace
        // names the frame, and ASSERT stops at the first bad one.
        Frames(1);
        SCOPED_TRACE("frame " + std::to_string(i));
        // Bit for bit what the follow step set, and the run pose of the intro.
        ASSERT_EQ(CameraTransform().position(), Smoothed());
        // The comparison is exact, so the expected rotation is normalised too; a difference in the
        // last bit would fail it.
        ASSERT_EQ(CameraTransform().rotation(), glm::normalize(Quat::Euler(Vector3(20.0f, 0.0f, 0.0f))));
        ASSERT_EQ(sway->rotation(), Quat::identity);
    }
    // Proves that the runner moved, so the checks above were made on a travelling camera and not
    // on a still one.
    EXPECT_GT(pc.transform().position().z, 220.0f);
}

TEST_F(CameraAndChaserTest, SidewaysTiltSwaysTheViewAndTheCameraStillFollows) {
    Playing(0);
    Input::acceleration = Vector3(0.5f, 0.0f, 0.0f);
    Frames(120);
    const auto& tilt = *CameraTransform().parent()->gameObject().GetComponent<rotateCameraOnAcceleration>();
    EXPECT_GT(tilt.target, 0.2f);
    EXPECT_LT(tilt.target, 2.5f);
    // The view turns towards +x by five times the pitch change, and the camera stays with the runner.
    const Vector3 forward = CameraTransform().rotation() * Vec3::forward;
    EXPECT_GT(forward.x, 0.01f);
    // A loose bound replaces the exact match of the untilted case, because turning the parent also
    // swings the camera a little around it.
    EXPECT_NEAR(CameraTransform().position().x, Smoothed().x, 0.5f);
    EXPECT_NEAR(CameraTransform().position().z, Smoothed().z, 0.5f);
    // The input is static, so a tilt left here would carry over into later tests.
    Input::acceleration = Vector3(0.0f);
}

TEST_F(CameraAndChaserTest, CameraTargetsGlideToTheirOwnPlaceAndSwitchOffAtOnce) {
    SceneManager::LoadImmediately(GameSceneContent::kSceneName);
    std::vector<camTargetMovement*> glides;
    FindObjectsOfType(glides);
    // A fixed count keeps the loops below from passing on an empty list.
    ASSERT_EQ(glides.size(), 4u);
    std::vector<Vector3> before;
    for (camTargetMovement* g : glides) {
        EXPECT_EQ(g->gameObject().name, "CameraTarget");
        // Each target already stands at its goal, so the glide has no distance to cover: the
        // component must switch itself off and leave the position exactly as it was.
        EXPECT_EQ(g->targetPosition, g->transform().localPosition());
        EXPECT_GT(g->speed, 0.0f);
        before.push_back(g->transform().localPosition());
    }
    Frames(2);
    for (std::size_t i = 0; i < glides.size(); ++i) {
        EXPECT_FALSE(glides[i]->enabled());
        EXPECT_EQ(glides[i]->transform().localPosition(), before[i]);
    }
}

TEST_F(CameraAndChaserTest, AspectCheckRunsOnTheCameraWithNoBackgroundToScale) {
    SceneManager::LoadImmediately(GameSceneContent::kSceneName);
    Frames(1);
    const auto* aspect = Camera::main()->gameObject().GetComponent<CameraAdjust>();
    ASSERT_NE(aspect, nullptr);
    EXPECT_FALSE(aspect->IsSetBg);
    EXPECT_FLOAT_EQ(aspect->rate1, 800.0f / 480.0f);
    EXPECT_FLOAT_EQ(aspect->rate2, 1920.0f / 1080.0f);
}

TEST_F(CameraAndChaserTest, OneChaserRidesWithThePlayedRunnerAndIdlesTenBehindOutOfSight) {
    // The index counts from zero, so 1 picks the object named ScenePlayer2. It is set before the
    // scene loads.
    GameData::CurrentScenePlayer = 1;
    SceneManager::LoadImmediately(GameSceneContent::kSceneName);
    Frames(1);
    std::vector<PlayerEnemyController*> chasers;
    FindObjectsOfType(chasers);
    ASSERT_EQ(chasers.size(), 1u);
    ASSERT_EQ(PlayerEnemyController::Static, chasers[0]);
    const Transform* runner = GameObject::Find("ScenePlayer2")->transform().Find("Bunny/Player");
    EXPECT_EQ(chasers[0]->transform().parent(), runner);
    MainMenuScreens::main->OnButtunClick("PlayButton");
    Frames(1);
    // The run must be steering the same runner that the chaser hangs under, otherwise the
    // distances below would be measured against the wrong one.
    ASSERT_EQ(InputController::Static->playerScript.get(),
              runner->gameObject().GetComponent<PlayerController>());
    PlayerController& pc = *InputController::Static->playerScript;
    WaitUntilPlaying();
    Transform& figure = Figure();
    EXPECT_EQ(figure.parent(), &chasers[0]->transform());
    EXPECT_NE(figure.gameObject().GetComponent<ChaserPoser>(), nullptr);
    EXPECT_EQ(chasers[0]->enemyAnims->controller, &ChaserAnimatorController());
    std::vector<Collider*> colliders;
    figure.gameObject().GetComponentsInChildren(colliders, true);
    // With no colliders the figure cannot cause contacts with the runner or the track, however
    // close it comes.
    EXPECT_TRUE(colliders.empty());

    Frames(30);
    EXPECT_EQ(chasers[0]->enemyTargetposition, Vector3(0.0f, 0.0f, -10.0f));
    EXPECT_EQ(figure.localPosition(), Vector3(0.0f, 0.0f, -10.0f));
    EXPECT_NEAR(figure.position().z, pc.transform().position().z - 10.0f, 1e-3f);
    // The figure's local height is 0, so the one unit down comes from the chaser object it hangs
    // under.
    EXPECT_NEAR(figure.position().y, pc.transform().position().y - 1.0f, 1e-3f);  // on the ground
    EXPECT_LT(figure.position().z, CameraTransform().position().z);
    // Carried along at the runner's pace, it gallops.
    EXPECT_GT(figure.gameObject().GetComponent<ChaserPoser>()->stride(), 0.9f);
}

TEST_F(CameraAndChaserTest, ChaseAndAttackCommandsCloseInAndPlayTheAttack) {
    Playing(0);
    PlayerEnemyController& chaser = *PlayerEnemyController::Static;
    // Writing the state is the command. The chaser carries it out and returns to none by itself.
    // The figure's local z goes from -10 at rest to -5 for the chase, -2 for the attack and back
    // to -10.
    chaser.currentEnemyState = EnemyState::chasing;
    Frames(55);
    EXPECT_EQ(chaser.currentEnemyState, EnemyState::none);
    EXPECT_NEAR(Figure().localPosition().z, -5.0f, 1e-4f);
    EXPECT_LT(Figure().position().z, CameraTransform().position().z + 1.0f);  // just at the camera

    chaser.currentEnemyState = EnemyState::attack;
    Frames(2);
    EXPECT_TRUE(chaser.enemyAnims->GetCurrentAnimatorStateInfo(0).IsName("attack"));
    // Half-way through the attack the dog lunges: its body springs forward off its rest place.
    Frames(14);
    // The first check reads the computed pose, the second that the pose has reached the body's
    // transform.
    EXPECT_GT(Figure().gameObject().GetComponent<ChaserPoser>()->shown().body.z, 0.3f);
    EXPECT_GT(Figure().Find("Body")->localPosition().z, 0.3f);
    Frames(16);
    EXPECT_NEAR(Figure().localPosition().z, -2.0f, 1e-4f);
    EXPECT_GT(Figure().position().z, CameraTransform().position().z);  // in front of the camera now
    // Five seconds after the chase it falls back to its idle place.
    Frames(180);
    EXPECT_NEAR(Figure().localPosition().z, -10.0f, 1e-4f);
}

// The same steered run with and without the chaser closing in and attacking ends in the same place.
struct RunEnd {
    Vector3 position;
    int jumps = 0;
    int laneChanges = 0;
    float timeScale = 0.0f;
    PlayerStates state = PlayerStates::Idle;
};

class ChaserLeavesTheRunAloneTest : public CameraAndChaserTest {
protected:
    // Both variants steer the runner identically on the same frames, 170 in all, and differ just
    // in the two writes to the chaser's state. The chase begins with the lane change and the
    // attack with the jump, so any influence would fall on a moving runner.
    RunEnd Run(bool commandChaser) {
        PlayerController& pc = Playing(3);
        PlayerEnemyController& chaser = *PlayerEnemyController::Static;
        Frames(10);
        if (commandChaser) chaser.currentEnemyState = EnemyState::chasing;
        pc.LeftSideMoving();
        Frames(40);
        if (commandChaser) chaser.currentEnemyState = EnemyState::attack;
        InputController::Static->isJump = true;
        Frames(60);
        pc.RightSideMoving();
        Frames(60);
        return {pc.transform().position(), pc.jumps, pc.laneChanges, Time::timeScale, pc.CurrentState};
    }
};

TEST_F(ChaserLeavesTheRunAloneTest, RunnerEndsWhereItWouldWithoutTheChase) {
    const RunEnd quiet = Run(false);
    // Rebuilds the world so the second run starts from the same state as the first. The test
    // framework's own SetUp and TearDown calls still pair up around these two.
    TearDown();
    SetUp();
    const RunEnd chased = Run(true);
    // Equality is exact: the same inputs on the same frames must give the same result to the last
    // bit.
    EXPECT_EQ(chased.position, quiet.position);
    EXPECT_EQ(chased.jumps, quiet.jumps);
    EXPECT_EQ(chased.laneChanges, quiet.laneChanges);
    EXPECT_EQ(chased.timeScale, quiet.timeScale);
    EXPECT_EQ(chased.state, quiet.state);
    // Two runs in which the runner did nothing would match as well, so the steering must have
    // taken effect.
    EXPECT_GT(quiet.jumps, 0);
    EXPECT_GT(quiet.laneChanges, 0);
}

}  // namespace
}  // namespace lanehop::test
