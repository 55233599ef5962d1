/*
 * Checks the jump pad: a body whose tag contains "Player" or "coinTrigger" makes it request a
 * double jump, set the input's jump flag, fire the pad's animation trigger and play a sound. The
 * pad then switches its own collider off, which is what limits it to one launch. BuildScene() sets
 * up the input and sound that the pad finds through their static instances, and Body() drops a
 * visitor straight into the trigger. The request itself is a static flag on PlayerController, so
 * it has to be cleared by hand between runs.
 */
#include "track/DoubleJumpMover.h"

#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "menus/SoundController.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/null/NullAudioBackend.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/store/PrefsStore.h"
#include "runner/InputController.h"
#include "runner/PlayerController.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

// Built once and kept for the whole process, because the animators hold a pointer to it across
// tests.
const AnimatorController& PadController() {
    static const AnimatorController c = [] {
        AnimatorController a("Pad");
        const int base = a.AddLayer("Base Layer");
        a.AddState(base, {.name = "Idle", .length = 1.0f, .loop = true});
        a.AddState(base, {.name = "Bounce", .length = 0.5f});
        a.SetDefaultState(base, "Idle");
        a.AddTransition(base, {.from = "Idle", .to = "Bounce", .trigger = "DoubleJumpTrigger"});
        return a;
    }();
    return c;
}

class DoubleJumpMoverTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PrefsStore::ResetForTests();
        GameData::ResetToLaunch();
        PlayerController::doubleJump = false;
        PhysicsWorld::Install();
        Physics::ResetLayerCollisions();
        AudioBackend::SetCurrent(std::make_unique<NullAudioBackend>());
        GameLoop::AddSystem(&audio);
    }
    // The engine's objects go first, while the audio backend they play through is still there. The
    // jump flag is static and would otherwise reach the next test.
    void TearDown() override {
        EngineFixture::TearDown();
        AudioBackend::SetCurrent(nullptr);
        PrefsStore::ResetForTests();
        PlayerController::doubleJump = false;
    }
    // The input, the sound player with a "jumpTrigger" clip on two sources, and the pad at z = 10.
    void BuildScene() {
        input = &GameObject::Create("InputController")->AddComponent<InputController>();
        GameObject* sound = GameObject::Create("SoundController");
        auto& sc = sound->AddComponent<SoundController>();
        first = &GameObject::Create("a", &sound->transform())->AddComponent<AudioSource>();
        second = &GameObject::Create("b", &sound->transform())->AddComponent<AudioSource>();
        // Two sources, so that a second launch would be heard on the other one and not be lost on
        // a busy source.
        sc.audioSources = {first, second};
        sc.Clips = {&clip};
        // Names and clips are matched by position, so both lists need the same order.
        sc.ClipsName = {"jumpTrigger"};
        BuildPad();
        // The input and sound players set their static instances in their first frame, and the pad
        // needs both.
        Frames(1);
        ASSERT_EQ(InputController::Static, input);
        ASSERT_NE(SoundController::Static, nullptr);
    }
    void BuildPad() {
        GameObject* go = GameObject::Create("JumpPad");
        go->transform().SetPosition({0, 0.5f, 10});
        pad = &go->AddComponent<BoxCollider>();
        // Centred at height 0.5, the trigger spans y 0 to 1 and z 9 to 11, so it reaches a body
        // standing on the ground.
        pad->setSize({2, 1, 2});
        pad->isTrigger = true;
        padAnim = &go->AddComponent<Animator>();
        padAnim->controller = &PadController();
        go->AddComponent<DoubleJumpMover>().DoubleJumpTriggerAnim = padAnim;
    }
    static CharacterController& Body(const std::string& tag, const Vector3& feet) {
        GameObject* go = GameObject::Create(tag);
        go->tag = tag;
        go->transform().SetPosition(feet);
        auto& cc = go->AddComponent<CharacterController>();
        // Lifts the capsule so that the object's position is at the feet.
        cc.setCenter({0, 1, 0});
        return cc;
    }
    bool Fired() const { return PlayerController::doubleJump; }

    AudioSystem audio;
    // Silent, but long enough to be still playing when the test looks one frame after the launch.
    AudioClip clip{"jumpTrigger", std::vector<int16_t>(AudioClip::kSampleRate, 0)};
    InputController* input = nullptr;
    AudioSource* first = nullptr;
    AudioSource* second = nullptr;
    BoxCollider* pad = nullptr;
    Animator* padAnim = nullptr;
};

TEST_F(DoubleJumpMoverTest, RunnerOrCoinTriggerLaunchesTheJumpOnce) {
    // The match ignores what surrounds the word but not its case: "MycoinTrigger" fires, while
    // "player" and "Coin" do not.
    const struct {
        const char* tag;
        bool fires;
    } cases[] = {{"Player", true},  {"coinTrigger", true}, {"PlayerMagnet", true}, {"MycoinTrigger", true},
                 {"player", false}, {"Coin", false},       {"Obstacle", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        ResetEngine();
        PhysicsWorld::Install();
        // The reset drops the registered systems, so physics and audio are put back before the
        // scene is built.
        GameLoop::AddSystem(&audio);
        PlayerController::doubleJump = false;
        BuildScene();
        Body(c.tag, {0, 0, 10});
        Frames(1);
        EXPECT_EQ(Fired(), c.fires);
        EXPECT_EQ(input->isJump, c.fires);
        EXPECT_EQ(padAnim->IsTriggerSet("DoubleJumpTrigger"), c.fires);
        EXPECT_EQ(first->isPlaying(), c.fires) << "the jumpTrigger sound";
        EXPECT_EQ(pad->enabled(), !c.fires);
    }
}

TEST_F(DoubleJumpMoverTest, RunnerAndCoinTriggerEnteringInOneStepFireOnce) {
    BuildScene();
    Body("Player", {0, 0, 10});
    // Half a unit aside is still inside the pad, which reaches from x -1 to 1. Both entries belong
    // to one physics step, so the collider being off must stop the second even there.
    Body("coinTrigger", {0.5f, 0, 10});
    Frames(1);
    EXPECT_TRUE(Fired());
    EXPECT_TRUE(first->isPlaying());
    EXPECT_FALSE(second->isPlaying()) << "a second launch would play on the other source";
    EXPECT_FALSE(pad->enabled());
}

TEST_F(DoubleJumpMoverTest, ASecondTouchLaterDoesNothing) {
    BuildScene();
    CharacterController& runner = Body("Player", {0, 0, 10});
    Frames(1);
    ASSERT_TRUE(Fired());
    PlayerController::doubleJump = false;  // the runner took the launch
    input->isJump = false;
    // Carries the runner out of the pad, so the next body is a new entry into an empty place.
    runner.Move({0, 0, 10});
    Frames(2);
    Body("coinTrigger", {0, 0, 10});
    Frames(2);
    EXPECT_FALSE(Fired());
    EXPECT_FALSE(input->isJump);
}

TEST_F(DoubleJumpMoverTest, WithoutInputSoundOrAnimatorTheJumpIsStillRequested) {
    // The pad alone, with no input or sound player in the world. Each missing helper must be
    // passed over without stopping the jump request or the switch-off.
    BuildPad();
    padAnim->gameObject().GetComponent<DoubleJumpMover>()->DoubleJumpTriggerAnim = nullptr;
    Body("Player", {0, 0, 10});
    Frames(1);
    EXPECT_TRUE(Fired());
    EXPECT_FALSE(pad->enabled());
}

}  // namespace
}  // namespace lanehop::test
