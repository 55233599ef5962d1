/*
 * Runs Animators through the engine's frame loop and checks when the system advances, rebinds or
 * skips them. The fixture puts the system into the loop, Make attaches an Animator that points at
 * the fixture's controller, and Frames(n) lets game time pass at 1/30 s a frame. Idle is exactly
 * one second long, so its normalized time equals the animated seconds, and the numeric
 * expectations count on that. State changes asked for by a trigger show up after the scripts'
 * Update of that frame, while a rebind shows up at once.
 */
#include "platform/anim/AnimatorSystem.h"
#include "platform/anim/Animator.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

// Idle (default, 1 s loop) -Go-> Walk (0.5 s loop); "Stop" from any state back to Idle.
AnimatorController MakeController() {
    AnimatorController c("test");
    const int l = c.AddLayer("Base Layer");
    c.AddState(l, {.name = "Idle", .length = 1.0f, .loop = true});
    c.AddState(l, {.name = "Walk", .length = 0.5f, .loop = true});
    c.AddTransition(l, {.from = "Idle", .to = "Walk", .trigger = "Go"});
    // With no source state named, this applies from any state of the layer.
    c.AddTransition(l, {.to = "Idle", .trigger = "Stop"});
    return c;
}

class AnimatorSystemTest : public EngineFixture {
protected:
    // The base set-up has to come first, since Install adds the system to the loop it prepares.
    // The table test follows the same order after ResetEngine.
    void SetUp() override {
        EngineFixture::SetUp();
        AnimatorSystem::Install();
    }
    Animator& Make(const char* name, Transform* parent = nullptr) {
        Animator& a = GameObject::Create(name, parent)->AddComponent<Animator>();
        a.controller = &controller;
        return a;
    }
    static float Normalized(const Animator& a) { return a.GetCurrentAnimatorStateInfo(0).normalizedTime; }

    // Every Animator from Make stores the address of this one object. It lives in the fixture
    // because a local inside Make would dangle as soon as Make returned.
    AnimatorController controller = MakeController();
};

TEST_F(AnimatorSystemTest, NormalisedTimeFollowsGameTime) {
    struct Case {
        float timeScale;
        Animator::UpdateMode mode;
        float expected;  // after 30 frames of 1/30 s
    };
    const Case cases[] = {
        {1.0f, Animator::UpdateMode::Normal, 1.0f},
        {0.5f, Animator::UpdateMode::Normal, 0.5f},
        {1.4f, Animator::UpdateMode::Normal, 1.4f},
        {0.0f, Animator::UpdateMode::Normal, 0.0f},  // paused: frozen
        {0.0f, Animator::UpdateMode::UnscaledTime, 1.0f},
    };
    for (const Case& c : cases) {
        // Each case gets a new engine, so the system must be installed again, the Animator made
        // again and the time scale set after the reset.
        ResetEngine();
        AnimatorSystem::Install();
        Animator& a = Make("model");
        a.updateMode = c.mode;
        Time::timeScale = c.timeScale;
        Frames(30);
        // At scale 0.5, 30 frames of 1/30 s make 0.5 s of game time, which is 0.5 of the 1 s Idle.
        // At 1.4 the value passes one, because loops keep counting instead of wrapping.
        EXPECT_NEAR(Normalized(a), c.expected, 1e-4f) << "scale " << c.timeScale;
    }
}

TEST_F(AnimatorSystemTest, StateSetInUpdateIsSeenByTheNextFramesPhysicsSteps) {
    // Samples the state in both callbacks, so the test can tell in which part of a frame the
    // change becomes visible. The trigger is set before the sample in Update, which proves that
    // setting it does not switch the state by itself.
    struct Driver : Component {
        Animator* anim = nullptr;
        bool fire = false;
        bool walkingInUpdate = false;
        bool walkingInFixed = false;
        void Update() override {
            if (fire) anim->SetTrigger("Go");
            fire = false;
            walkingInUpdate = anim->GetCurrentAnimatorStateInfo(0).IsName("Walk");
        }
        void FixedUpdate() override { walkingInFixed = anim->GetCurrentAnimatorStateInfo(0).IsName("Walk"); }
    };
    Animator& a = Make("model");
    auto& d = a.gameObject().AddComponent<Driver>();
    d.anim = &a;
    Frames(2);
    d.fire = true;
    Frames(1);
    EXPECT_FALSE(d.walkingInUpdate);  // the frame that asked still saw Idle
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    // Cleared so that a true value below can come only from a FixedUpdate in the following frame.
    d.walkingInFixed = false;
    Frames(1);
    EXPECT_TRUE(d.walkingInFixed);
}

TEST_F(AnimatorSystemTest, ReactivationStartsAgainAtTheDefaultState) {
    Animator& a = Make("panel");
    a.SetTrigger("Go");
    Frames(10);
    ASSERT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    a.gameObject().SetActive(false);
    a.SetTrigger("Stop");  // asked while hidden: dropped when it is shown again
    Frames(5);
    a.gameObject().SetActive(true);
    // Read before another frame runs: showing the object must itself rebind the Animator and clear
    // its triggers.
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_FLOAT_EQ(Normalized(a), 0.0f);
    EXPECT_FALSE(a.IsTriggerSet("Stop"));
    // Shown, then asked at once in the same frame: the request is kept.
    a.gameObject().SetActive(false);
    a.gameObject().SetActive(true);
    // If the rebind were put off until the next update, it would wipe out this trigger and the
    // panel would stay in Idle.
    a.SetTrigger("Go");
    Frames(1);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Walk"));
}

TEST_F(AnimatorSystemTest, ParentReactivationAndComponentToggleRebindToo) {
    GameObject* parent = GameObject::Create("page");
    Animator& a = Make("panel", &parent->transform());
    a.SetTrigger("Go");
    Frames(3);
    // Only the parent is switched, so the rebind must follow from the child's activity in the
    // hierarchy and not from its own flag.
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    a.SetTrigger("Go");
    Frames(3);
    a.setEnabled(false);
    // Go is taken in the first of the three frames, so Walk has run for 2/30 s, about 0.133 of its
    // 0.5 s. A value above zero lets the next check tell frozen from restarted.
    const float frozen = Normalized(a);
    Frames(3);
    EXPECT_FLOAT_EQ(Normalized(a), frozen);  // a disabled Animator is not advanced
    a.setEnabled(true);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorSystemTest, KeepStateOnDisableResumesWhereItWas) {
    Animator& a = Make("model");
    a.keepStateOnDisable = true;
    a.SetTrigger("Go");
    Frames(4);
    // The first frame enters Walk and the other three play 0.1 s of its 0.5 s, so this is about
    // 0.2 and differs from a fresh start.
    const float before = Normalized(a);
    a.gameObject().SetActive(false);
    Frames(4);
    a.gameObject().SetActive(true);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_FLOAT_EQ(Normalized(a), before);
}

TEST_F(AnimatorSystemTest, OnlyLiveAnimatorsAreListed) {
    Animator& a = Make("a");
    Animator& b = Make("b");
    // Made and hidden straight away, so it must already be off the list when the count is read.
    Make("c").gameObject().SetActive(false);
    EXPECT_EQ(AnimatorSystem::LiveCount(), 2u);
    Object::Destroy(&a.gameObject());
    Frames(1);
    EXPECT_EQ(AnimatorSystem::LiveCount(), 1u);
    Frames(29);
    // The other object played through 1 + 29 = 30 frames, so losing a neighbour did not cost it a
    // frame.
    EXPECT_NEAR(Normalized(b), 1.0f, 1e-4f);
}

TEST_F(AnimatorSystemTest, AnimatorSwitchedOffDuringTheLoopIsSkippedSafely) {
    Animator& first = Make("first");
    Animator& second = Make("second");
    // The callback runs again in later frames, after the object is gone. The handle then tests
    // false, where a plain pointer would dangle.
    Handle<GameObject> third(&Make("third").gameObject());
    // Runs from inside the system's pass over the Animators, so it changes the set being walked.
    // The zero expected for the second one means it must be skipped in that very pass.
    first.onPoseUpdate = [&](Animator&) {
        second.gameObject().SetActive(false);
        if (third) Object::Destroy(third.get());
    };
    Frames(3);
    EXPECT_NEAR(Normalized(first), 0.1f, 1e-4f);
    EXPECT_FLOAT_EQ(Normalized(second), 0.0f);
    EXPECT_EQ(AnimatorSystem::LiveCount(), 1u);
}

TEST_F(AnimatorSystemTest, UninstalledSystemAdvancesNothing) {
    Animator& a = Make("model");
    AnimatorSystem::Uninstall();
    Frames(10);
    EXPECT_FLOAT_EQ(Normalized(a), 0.0f);
    AnimatorSystem::Install();
    AnimatorSystem::Install();  // once in the loop, however often installed
    Frames(3);
    // Three frames give 0.1 s. Had the second Install added another entry, each frame would count
    // twice and this would read 0.2.
    EXPECT_NEAR(Normalized(a), 0.1f, 1e-4f);
}

}  // namespace
}  // namespace lanehop::test
