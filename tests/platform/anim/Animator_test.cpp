/*
 * Steps one Animator by hand with Update and checks its state machine: triggers, exit times,
 * fades, layers, jumps and the pose it reports. The fixture binds a new Animator to a three-state
 * controller before each test. SetTrigger only leaves a request for a later Update, whereas Play
 * jumps at once. Many of the numbers rest on the order inside Update: the clock advances first and
 * transitions are tried afterwards, so a state entered without a fade stands at time zero when
 * Update returns.
 */
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

// Idle (default, 1 s loop) -Go-> Walk (0.5 s loop) -Wave-> Wave (0.4 s) -exit-> Walk;
// Idle -FadeGo-> Walk over 0.2 s; "Stop" from any state to Idle; "Again" restarts Wave.
AnimatorController MakeController() {
    AnimatorController c("test");
    const int l = c.AddLayer("Base Layer");
    c.AddState(l, {.name = "Idle", .length = 1.0f, .loop = true, .pose = "idle"});
    c.AddState(l, {.name = "Walk", .length = 0.5f, .loop = true, .pose = "walk"});
    c.AddState(l, {.name = "Wave", .length = 0.4f, .pose = "wave"});
    // No source is named, so it applies from any state. Leaving canTransitionToSelf at its default
    // is what keeps Idle from restarting itself.
    c.AddTransition(l, {.to = "Idle", .trigger = "Stop"});
    c.AddTransition(l, {.from = "Idle", .to = "Walk", .trigger = "Go"});
    c.AddTransition(l, {.from = "Idle", .to = "Walk", .trigger = "FadeGo", .duration = 0.2f});
    c.AddTransition(l, {.from = "Walk", .to = "Wave", .trigger = "Wave"});
    c.AddTransition(l, {.from = "Wave", .to = "Wave", .trigger = "Again", .canTransitionToSelf = true});
    // Without a trigger this fires on time alone, at 1.0 times the 0.4 s length.
    c.AddTransition(l, {.from = "Wave", .to = "Walk", .exitTime = 1.0f});
    return c;
}

class AnimatorTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        anim = &GameObject::Create("model")->AddComponent<Animator>();
        anim->controller = &controller;
    }
    bool In(const char* state) const { return anim->GetCurrentAnimatorStateInfo(0).IsName(state); }
    // Time in the state divided by its length: 0.1 s into the 0.5 s Walk reads 0.2. It is not
    // wrapped, so a looping state grows past one.
    float Normalized() const { return anim->GetCurrentAnimatorStateInfo(0).normalizedTime; }

    AnimatorController controller = MakeController();
    Animator* anim = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateWithItsHashes) {
    const AnimatorStateInfo info = anim->GetCurrentAnimatorStateInfo(0);
    // The full path is the layer name, a dot and the state name. IsName accepts either this form
    // or the short name.
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Idle"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Idle"));
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_TRUE(info.IsName("Base Layer.Idle"));
    EXPECT_FALSE(info.IsName("Walk"));
    EXPECT_TRUE(info.loop);
    EXPECT_FLOAT_EQ(info.length, 1.0f);
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.0f);
}

TEST_F(AnimatorTest, TriggerChangesTheStateOnlyInUpdate) {
    anim->SetTrigger("Go");
    EXPECT_TRUE(In("Idle"));
    EXPECT_TRUE(anim->IsTriggerSet("Go"));
    anim->Update(0.1f);
    EXPECT_TRUE(In("Walk"));
    EXPECT_FLOAT_EQ(Normalized(), 0.0f);  // entered at the end of the update
    EXPECT_FALSE(anim->IsTriggerSet("Go"));
    anim->Update(0.1f);
    // Walk was entered at zero by the update before, so this is one step of 0.1 s over a length of
    // 0.5 s.
    EXPECT_NEAR(Normalized(), 0.2f, 1e-6f);
}

TEST_F(AnimatorTest, LoopsGrowPastOneAndSpeedsMultiply) {
    struct Case {
        float animatorSpeed;
        float seconds;
        float normalized;
    };
    // The expected value is speed times seconds over Idle's 1 s length: speed 2 for 1 s gives 2.0,
    // and speed 0 stays at 0 however long it runs.
    const Case cases[] = {{1.0f, 1.5f, 1.5f}, {1.0f, 3.25f, 3.25f}, {2.0f, 1.0f, 2.0f}, {0.0f, 5.0f, 0.0f}};
    for (const Case& c : cases) {
        // Puts Idle back to time zero; otherwise each case would add to the time left by the one
        // before.
        anim->Rebind();
        anim->speed = c.animatorSpeed;
        for (int i = 0; i < 10; ++i) anim->Update(c.seconds / 10.0f);
        EXPECT_NEAR(Normalized(), c.normalized, 1e-5f) << "speed " << c.animatorSpeed << " for " << c.seconds;
    }
}

TEST_F(AnimatorTest, OneShotLeavesAtItsExitTime) {
    anim->Play("Wave");
    // 0.4 s state: still there after 0.3 s, gone in the update that reaches 0.4 s.
    for (int i = 0; i < 3; ++i) anim->Update(0.1f);
    EXPECT_TRUE(In("Wave"));
    // 0.3 s of the 0.4 s length.
    EXPECT_NEAR(Normalized(), 0.75f, 1e-5f);
    anim->Update(0.1f);
    EXPECT_TRUE(In("Walk"));
    EXPECT_FLOAT_EQ(Normalized(), 0.0f);
}

TEST_F(AnimatorTest, ExitTimeBelowOneLeavesPartWay) {
    AnimatorController c;
    const int l = c.AddLayer("Base Layer");
    c.AddState(l, {.name = "Swing", .length = 1.0f, .loop = true});
    c.AddState(l, {.name = "Rest", .length = 1.0f});
    // Exit times count in state lengths, so 0.5 of a 1 s state means 0.5 s. After 0.4 s it still
    // holds, and the next 0.1 s reaches it.
    c.AddTransition(l, {.from = "Swing", .to = "Rest", .exitTime = 0.5f});
    c.AddTransition(l, {.from = "Rest", .to = "Swing", .trigger = "Go", .exitTime = 2.0f});
    // The layer begins in Swing, the first state added to it.
    anim->controller = &c;
    anim->Update(0.4f);
    EXPECT_TRUE(In("Swing"));
    anim->Update(0.1f);
    EXPECT_TRUE(In("Rest"));
    // A transition with a trigger and an exit time needs both: the trigger waits for the time.
    anim->SetTrigger("Go");
    anim->Update(1.0f);
    EXPECT_TRUE(In("Rest"));
    EXPECT_TRUE(anim->IsTriggerSet("Go"));
    // Rest does not loop, yet its normalized time runs on past one. It stood at 1.0, short of the
    // exit time of 2.0, and this step takes it to 2.5, so the waiting trigger can finally fire.
    anim->Update(1.5f);
    EXPECT_TRUE(In("Swing"));
}

TEST_F(AnimatorTest, TriggerStaysSetUntilAStateUsesIt) {
    anim->SetTrigger("Wave");  // Idle has no use for it
    anim->Update(0.1f);
    anim->Update(0.1f);
    EXPECT_TRUE(In("Idle"));
    EXPECT_TRUE(anim->IsTriggerSet("Wave"));
    anim->SetTrigger("Go");
    anim->Update(0.1f);  // one transition per update: Idle -> Walk
    EXPECT_TRUE(In("Walk"));
    anim->Update(0.1f);  // the kept trigger is taken by Walk
    EXPECT_TRUE(In("Wave"));
    EXPECT_FALSE(anim->IsTriggerSet("Wave"));
}

TEST_F(AnimatorTest, ResetTriggerWithdrawsARequest) {
    anim->SetTrigger("Go");
    anim->ResetTrigger("Go");
    anim->Update(0.1f);
    EXPECT_TRUE(In("Idle"));
    // Setting twice is still one request.
    anim->SetTrigger("Go");
    anim->SetTrigger("Go");
    anim->Update(0.1f);
    // Go would lead from Idle back to Walk. If the two settings had been counted separately, the
    // spare one would fire in the second update below and the final state would be Walk.
    anim->SetTrigger("Stop");
    anim->Update(0.1f);
    anim->Update(0.1f);
    EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTest, AnyStateTransitionFiresFromEveryStateAndIsAbsorbedInItsTarget) {
    for (const char* from : {"Walk", "Wave"}) {
        // Play enters the source state directly, so the test needs no chain of triggers to get
        // there.
        anim->Play(from);
        anim->SetTrigger("Stop");
        anim->Update(0.1f);
        EXPECT_TRUE(In("Idle")) << from;
    }
    anim->Update(0.3f);
    anim->SetTrigger("Stop");
    anim->Update(0.1f);
    // Already in Idle: the trigger is used up and Idle plays on rather than restarting.
    EXPECT_TRUE(In("Idle"));
    // Idle was entered at zero by the loop's last update, then played 0.3 s and 0.1 s. A restart
    // would show 0 here.
    EXPECT_NEAR(Normalized(), 0.4f, 1e-5f);
    EXPECT_FALSE(anim->IsTriggerSet("Stop"));
}

TEST_F(AnimatorTest, TransitionToSelfRestartsWhenAllowed) {
    anim->Play("Wave");
    anim->Update(0.2f);
    anim->SetTrigger("Again");
    // Wave reaches 0.2 + 0.1 = 0.3 s before the restart is taken, which is the 0.75 of its 0.4 s
    // length that the pose reports for the previous state.
    anim->Update(0.1f);
    EXPECT_TRUE(In("Wave"));
    EXPECT_FLOAT_EQ(Normalized(), 0.0f);
    const Animator::LayerPose pose = anim->GetLayerPose(0);
    // Current and previous are the same state here, so the restart shows only in their separate
    // times. A null previous would crash the lines below, hence ASSERT.
    ASSERT_NE(pose.previous, nullptr);
    EXPECT_EQ(pose.previous->name, "Wave");
    EXPECT_NEAR(pose.previousNormalizedTime, 0.75f, 1e-5f);
}

TEST_F(AnimatorTest, CrossFadeReportsTheSourceUntilItCompletes) {
    anim->SetTrigger("FadeGo");
    anim->Update(0.1f);  // fade starts: 0.2 s
    EXPECT_TRUE(In("Idle"));
    EXPECT_TRUE(anim->IsInTransition(0));
    EXPECT_TRUE(anim->GetNextAnimatorStateInfo(0).IsName("Walk"));
    anim->Update(0.1f);
    // The two views differ during a fade: the state info still names the source, while the pose
    // already calls the destination current and the source previous.
    Animator::LayerPose pose = anim->GetLayerPose(0);
    EXPECT_EQ(pose.current->name, "Walk");
    EXPECT_EQ(pose.previous->name, "Idle");
    // The fade began at the end of the first update, so 0.1 s of its 0.2 s has passed. Walk has
    // played the same 0.1 s, which is 0.2 of its own length.
    EXPECT_NEAR(pose.weight, 0.5f, 1e-5f);
    EXPECT_NEAR(pose.currentNormalizedTime, 0.2f, 1e-5f);  // the destination already plays
    EXPECT_TRUE(In("Idle"));
    anim->Update(0.1f);
    EXPECT_TRUE(In("Walk"));
    EXPECT_FALSE(anim->IsInTransition(0));
    // Walk keeps the 0.2 s it played while fading in, 0.4 of its length. Finishing the fade does
    // not reset its clock.
    EXPECT_NEAR(Normalized(), 0.4f, 1e-5f);
    // With no fade running there is no next state, and the info comes back with a zero hash.
    EXPECT_EQ(anim->GetNextAnimatorStateInfo(0).fullPathHash, 0);
}

TEST_F(AnimatorTest, TriggerSetDuringAFadeWaitsForTheDestination) {
    anim->SetTrigger("FadeGo");
    anim->Update(0.05f);
    // "Go" is Idle's own way out and "Wave" is Walk's: neither cuts the fade short.
    anim->SetTrigger("Wave");
    anim->SetTrigger("Go");
    // Halfway through the 0.2 s fade, so both triggers have been offered an update and must have
    // been left alone.
    anim->Update(0.1f);
    EXPECT_TRUE(In("Idle"));
    EXPECT_TRUE(anim->IsInTransition(0));
    EXPECT_TRUE(anim->IsTriggerSet("Wave"));
    EXPECT_TRUE(anim->IsTriggerSet("Go"));  // the source's own transition does not fire either
    anim->Update(0.1f);  // the fade completes and Walk takes the kept trigger in the same update
    EXPECT_TRUE(In("Wave"));
    EXPECT_FALSE(anim->IsTriggerSet("Wave"));
}

TEST_F(AnimatorTest, ZeroTimeFreezesTheClockButTriggersStillSwitch) {
    anim->Play("Wave");
    // A zero step adds nothing to the clock, but transitions are still examined, which is how the
    // trigger below works while time stands still.
    for (int i = 0; i < 5; ++i) anim->Update(0.0f);
    EXPECT_TRUE(In("Wave"));  // exit time never comes
    EXPECT_FLOAT_EQ(Normalized(), 0.0f);
    anim->SetTrigger("Stop");
    anim->Update(0.0f);
    EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTest, PlayJumpsAtOnceAndRejectsUnknownStates) {
    // The last argument is a normalized start time: 0.5 of Walk's 0.5 s length starts it 0.25 s
    // in. No Update is needed before the new state can be read.
    EXPECT_TRUE(anim->Play("Base Layer.Walk", 0, 0.5f));
    EXPECT_TRUE(In("Walk"));
    EXPECT_FLOAT_EQ(Normalized(), 0.5f);
    EXPECT_FALSE(anim->Play("Swim"));
    // The controller has a single layer, so index 3 is refused. Both refused calls must leave the
    // state and its time as they were.
    EXPECT_FALSE(anim->Play("Walk", 3));
    EXPECT_TRUE(In("Walk"));
}

TEST_F(AnimatorTest, WithoutControllerOrUnknownNamesNothingHappens) {
    anim->SetTrigger("NoSuchTrigger");
    anim->Update(0.1f);
    EXPECT_TRUE(In("Idle"));
    // An index beyond the last layer yields an empty info with a zero hash, the same answer given
    // when there is no controller.
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(5).fullPathHash, 0);
    anim->controller = nullptr;
    anim->SetTrigger("Go");
    anim->Update(0.1f);
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).fullPathHash, 0);
    EXPECT_FALSE(anim->GetCurrentAnimatorStateInfo(0).IsName(""));
    EXPECT_FALSE(anim->Play("Idle"));
}

TEST_F(AnimatorTest, NewControllerStartsFromItsDefault) {
    anim->Play("Walk");
    anim->SetTrigger("Wave");
    // Built exactly like the first controller, so only its address tells the two apart.
    AnimatorController other = MakeController();
    anim->controller = &other;
    // Checked before any Update: reading the state is enough to notice the new controller and
    // start over. The trigger left pending on the old one is dropped as well.
    EXPECT_TRUE(In("Idle"));
    anim->Update(0.1f);
    EXPECT_TRUE(In("Idle"));
    EXPECT_FALSE(anim->IsTriggerSet("Wave"));
}

TEST_F(AnimatorTest, LayersRunSideBySideAndShareTriggers) {
    AnimatorController c;
    const int base = c.AddLayer("Base Layer");
    const int arms = c.AddLayer("Arms");
    c.AddState(base, {.name = "Run", .length = 1.0f, .loop = true});
    c.AddState(base, {.name = "Jump", .length = 1.0f});
    c.AddState(arms, {.name = "Swing", .length = 0.5f, .loop = true});
    c.AddState(arms, {.name = "Wave", .length = 0.5f});
    c.AddTransition(base, {.from = "Run", .to = "Jump", .trigger = "Jump"});
    c.AddTransition(arms, {.from = "Swing", .to = "Wave", .trigger = "Jump"});
    anim->controller = &c;
    anim->SetTrigger("Jump");
    anim->Update(0.25f);
    // The first layer that uses a trigger consumes it.
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Jump"));
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(1).IsName("Arms.Swing"));
    // Arms was passed over for the trigger but still advanced in the same update: 0.25 s of its
    // 0.5 s length.
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.5f, 1e-5f);
    // State names may repeat across layers, so a full path matches only with its own layer's name
    // in front.
    EXPECT_FALSE(anim->GetCurrentAnimatorStateInfo(1).IsName("Base Layer.Swing"));
}

TEST_F(AnimatorTest, PoseCallbackSeesEveryUpdate) {
    std::vector<std::string> shown;
    // Called once for each Update, after transitions are settled. That is why the first entry is
    // already "walk", although Idle was current when the update began.
    anim->onPoseUpdate = [&shown](Animator& a) { shown.push_back(a.GetLayerPose(0).current->pose); };
    anim->SetTrigger("Go");
    anim->Update(0.1f);
    anim->Update(0.1f);
    EXPECT_EQ(shown, (std::vector<std::string>{"walk", "walk"}));
    const Animator::LayerPose pose = anim->GetLayerPose(0);
    // An immediate switch also remembers where it came from, but with full weight on the current
    // state, so the previous one adds nothing to the pose.
    EXPECT_EQ(pose.previous->name, "Idle");
    EXPECT_FLOAT_EQ(pose.weight, 1.0f);
}

}  // namespace
}  // namespace lanehop::test
