/*
 * Drives a PlayerEnemyController by counted frames and checks how it follows orders: a command
 * written to currentEnemyState picks a target depth, and the figure then slides toward it by a
 * fixed step per frame. The fixture builds a root with an animated child figure, whose local z and
 * animator state the tests read back. Frames last 1/30 s unless a test says otherwise, so a frame
 * count gives both distance and elapsed time. Tests that give a command run a frame first, so that
 * Start has already set the resting target.
 */
#include "runner/PlayerEnemyController.h"
#include "content/RunnerAnimator.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorSystem.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

using States = PlayerEnemyController::PlayerEnemyStates;

class PlayerEnemyControllerTest : public EngineFixture {
protected:
    void SetUp() override {
        // The base set-up goes first because it destroys every object and clears the loop's
        // systems; objects built before it would be lost.
        EngineFixture::SetUp();
        AnimatorSystem::Install();
        root = GameObject::Create("EnemyRoot");
        root->transform().SetPosition(Vector3(1.0f, 0.0f, 3.0f));
        figure = GameObject::Create("enemy", &root->transform());
        anims = &figure->AddComponent<Animator>();
        anims->controller = &ChaserAnimatorController();
        chaser = &root->AddComponent<PlayerEnemyController>();
        chaser->enemy = &figure->transform();
        chaser->enemyAnims = anims;
    }
    float Z() const { return figure->transform().localPosition().z; }
    bool Playing(const char* state) const { return anims->GetCurrentAnimatorStateInfo(0).IsName(state); }

    GameObject* root = nullptr;
    GameObject* figure = nullptr;
    Animator* anims = nullptr;
    PlayerEnemyController* chaser = nullptr;
};

TEST_F(PlayerEnemyControllerTest, StartTakesItsPlaceAndWaitsTenUnitsBehind) {
    EXPECT_EQ(PlayerEnemyController::Static, nullptr);
    Frames(1);
    EXPECT_EQ(PlayerEnemyController::Static, chaser);
    EXPECT_EQ(chaser->currentEnemyState, States::none);
    EXPECT_EQ(chaser->startPosition, Vector3(1.0f, 0.0f, 3.0f));
    EXPECT_EQ(chaser->enemyTargetposition, Vector3(0.0f, 0.0f, -10.0f));
    EXPECT_FLOAT_EQ(chaser->enemySpeed, 0.1f);
    Frames(99);
    EXPECT_FLOAT_EQ(Z(), -10.0f);  // 100 frames at 0.1, then held without overshoot
    EXPECT_TRUE(Playing("Run"));
}

TEST_F(PlayerEnemyControllerTest, MovesTheSameDistancePerFrameWhateverTheClock) {
    struct Case {
        double frameSeconds;
        float timeScale;
    };
    const Case cases[] = {
        {1.0 / 30.0, 1.0f}, {1.0 / 60.0, 1.0f}, {0.25, 1.0f}, {1.0 / 30.0, 1.4f}, {1.0 / 30.0, 0.0f}};
    // Twenty frames at 0.1 give 2 units in each row, though the clock advances 5 s in the 0.25 s
    // row and stands still at scale 0. The position is zeroed after the first frame, since that
    // frame moves the figure too.
    for (const Case& c : cases) {
        Frames(1);  // Start
        figure->transform().SetLocalPosition(Vector3(0.0f));
        Time::timeScale = c.timeScale;
        Frames(20, c.frameSeconds);
        EXPECT_NEAR(Z(), -2.0f, 1e-4f) << c.frameSeconds << " s frames at scale " << c.timeScale;
        Time::timeScale = 1.0f;
    }
}

TEST_F(PlayerEnemyControllerTest, ChaseClosesToFiveThenFallsBackAfterFiveSeconds) {
    Frames(120);
    ASSERT_FLOAT_EQ(Z(), -10.0f);
    chaser->currentEnemyState = States::chasing;
    Frames(1);
    EXPECT_EQ(chaser->currentEnemyState, States::none);  // one-shot command
    EXPECT_EQ(chaser->enemyTargetposition, Vector3(0.0f, 0.0f, -5.0f));
    Frames(49);
    EXPECT_NEAR(Z(), -5.0f, 1e-4f);  // 5 units in 50 frames
    Frames(94);                      // 4.77 s after the command
    EXPECT_EQ(chaser->enemyTargetposition, Vector3(0.0f, 0.0f, -5.0f));
    Frames(10);  // 5.1 s
    EXPECT_EQ(chaser->enemyTargetposition, Vector3(0.0f, 0.0f, -10.0f));
    // The fall-back starts somewhere within the previous ten frames and needs 50 frames for its 5
    // units, so 60 more are enough.
    Frames(60);
    EXPECT_NEAR(Z(), -10.0f, 1e-4f);
}

TEST_F(PlayerEnemyControllerTest, AttackClosesToTwoAndPlaysTheAttack) {
    Frames(1);
    chaser->currentEnemyState = States::attack;
    Frames(1);
    EXPECT_EQ(chaser->currentEnemyState, States::none);
    EXPECT_EQ(chaser->enemyTargetposition, Vector3(0.0f, 0.0f, -2.0f));
    EXPECT_TRUE(Playing("attack"));  // triggered in Update, taken by the animator that same frame
    // From about -0.1 the way to -2 takes 19 frames; the spare ones show that the figure stops
    // there.
    Frames(30);
    EXPECT_NEAR(Z(), -2.0f, 1e-4f);
}

TEST_F(PlayerEnemyControllerTest, IdleAndMovingBackCommandsDoNothing) {
    Frames(1);
    for (States s : {States::Idle, States::movingBack}) {
        chaser->currentEnemyState = s;
        Frames(1);
        // Unlike chasing and attack, these values are not consumed: the state stays as written.
        EXPECT_EQ(chaser->currentEnemyState, s);
        EXPECT_EQ(chaser->enemyTargetposition, Vector3(0.0f, 0.0f, -10.0f));
    }
    EXPECT_FALSE(chaser->IsInvoking("moveBackToCamera"));
}

TEST_F(PlayerEnemyControllerTest, ResetAndQuickHide) {
    Frames(1);
    chaser->currentEnemyState = States::attack;
    Frames(5);
    chaser->ResetToChase();
    EXPECT_EQ(chaser->enemyTargetposition, Vector3(0.0f, 0.0f, -10.0f));
    EXPECT_TRUE(anims->IsTriggerSet("Run"));
    Frames(1);
    EXPECT_TRUE(Playing("Run"));
    chaser->QuickHideEnemy();
    // Hiding jumps straight to -70 instead of sliding. The target has to move as well, or five
    // frames at 0.1 would pull the figure to -69.5.
    EXPECT_EQ(figure->transform().localPosition(), Vector3(0.0f, 0.0f, -70.0f));
    Frames(5);
    EXPECT_EQ(figure->transform().localPosition(), Vector3(0.0f, 0.0f, -70.0f));
}

TEST_F(PlayerEnemyControllerTest, DelayedCallByNameReachesMoveBack) {
    Frames(1);
    chaser->enemyTargetposition = Vector3(0.0f, 0.0f, -5.0f);
    chaser->Invoke("moveBackToCamera", 0.5f);
    // Half a second is 15 frames of 1/30 s, with one to spare. The target was set to -5 by hand,
    // so -10 shows that the named call ran.
    Frames(16);
    EXPECT_EQ(chaser->enemyTargetposition, Vector3(0.0f, 0.0f, -10.0f));
}

TEST_F(PlayerEnemyControllerTest, MissingReferencesAreSkipped) {
    chaser->enemy.reset();
    chaser->enemyAnims.reset();
    Frames(1);
    chaser->currentEnemyState = States::attack;
    Frames(2);
    chaser->ResetToChase();
    chaser->QuickHideEnemy();
    EXPECT_EQ(chaser->enemyTargetposition, Vector3(0.0f, 0.0f, -70.0f));
}

TEST_F(PlayerEnemyControllerTest, StaticIsClearedWhenItsObjectIsDestroyed) {
    Frames(1);
    ASSERT_EQ(PlayerEnemyController::Static, chaser);
    Object::Destroy(root);
    Frames(1);
    EXPECT_EQ(PlayerEnemyController::Static, nullptr);
}

}  // namespace
}  // namespace lanehop::test
