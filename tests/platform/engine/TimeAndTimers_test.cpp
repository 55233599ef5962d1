/*
 * Steps the game loop by whole frames and checks clocks, fixed steps, named timers and random
 * ranges. A frame lasts 1/30 s unless a test says otherwise; time scale turns that into game time,
 * from which fixed steps of 0.02 s and timers are fed. Ticker registers a "Tick" message, which
 * the timers call by name, and notes the game time of each call. Step count and time scale are
 * engine-wide, so a test that runs several cases resets the engine between them.
 */
#include <vector>

#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

class Ticker : public Component {
public:
    int ticks = 0;
    int fixed = 0;
    std::vector<float> firedAt;
    void Awake() override {
        RegisterMessage("Tick", [this] {
            ++ticks;
            firedAt.push_back(Time::time);
        });
    }
    void FixedUpdate() override { ++fixed; }
};

using TimeTest = EngineFixture;

TEST_F(TimeTest, ThreeHundredHeadlessFramesAreTenSecondsAndFiveHundredSteps) {
    GameObject::Create("t")->AddComponent<Ticker>();
    Frames(300);
    // 300 frames of 1/30 s are 10 s, and 10 / 0.02 = 500 steps.
    EXPECT_EQ(GameLoop::fixedStepCount(), 500);
    EXPECT_NEAR(Time::timeAsDouble, 10.0, 1e-9);
    EXPECT_EQ(Time::frameCount, 300);
}

TEST_F(TimeTest, StepCountFollowsScaledTimeAndIsCappedPerFrame) {
    struct Case {
        float scale;
        double dt;
        int frames;
        int steps;
    };
    // At scale 1.4, 10 s become 14 s of game time, or 700 steps; at 2.0, three frames give 0.2 s,
    // or 10 steps. A capped hitch of 1/3 s would be worth 16 steps, so there the limit of 8
    // decides: 3 * 8 = 24.
    const Case cases[] = {
        {1.4f, 1.0 / 30.0, 300, 700},  // the run's top speed
        {0.0f, 1.0 / 30.0, 100, 0},    // paused
        {1.0f, 1.0, 3, 24},            // hitches: real delta capped at 1/3 s, then 8 steps at most
        {2.0f, 1.0 / 30.0, 3, 10},
    };
    for (const Case& c : cases) {
        // The step count is a running total, so each case must begin from zero. The scale is set
        // after the reset so that it holds for the frames that follow.
        ResetEngine();
        Time::timeScale = c.scale;
        Frames(c.frames, c.dt);
        EXPECT_EQ(GameLoop::fixedStepCount(), c.steps) << "scale " << c.scale << " dt " << c.dt;
    }
}

TEST_F(TimeTest, DeltaTimeIsFixedInsideFixedUpdate) {
    struct Probe : Component {
        float seen = 0.0f;
        void FixedUpdate() override { seen = Time::deltaTime; }
    };
    auto& p = GameObject::Create("p")->AddComponent<Probe>();
    Time::timeScale = 1.2f;
    Frames(5);
    // The fixed step keeps its length at any scale; a higher scale gives more steps, not longer
    // ones. Outside the hook the delta is the scaled frame, 1.2 / 30 = 0.04 s.
    EXPECT_FLOAT_EQ(p.seen, 0.02f);
    EXPECT_FLOAT_EQ(Time::deltaTime, static_cast<float>(1.2 / 30.0));
}

TEST_F(TimeTest, TimerStartedTwiceRunsTwoSchedules) {
    auto& t = GameObject::Create("t")->AddComponent<Ticker>();
    t.InvokeRepeating("Tick", 1.0f, 1.0f);
    t.InvokeRepeating("Tick", 1.0f, 1.0f);
    // Each schedule is due at 1, 2 and 3 s, so two give 6 ticks. The extra frame carries the clock
    // safely past 3 s, where rounding could hold back the last pair.
    Frames(30 * 3 + 1);
    EXPECT_EQ(t.ticks, 6);
    // Cancelling by name must remove both schedules; a survivor would add ticks during the next 2
    // s.
    t.CancelInvoke("Tick");
    Frames(60);
    EXPECT_EQ(t.ticks, 6);
    EXPECT_FALSE(t.IsInvoking("Tick"));
}

TEST_F(TimeTest, TimersFreezeAtTimeScaleZeroAndRunFasterWhenScaledUp) {
    auto& t = GameObject::Create("t")->AddComponent<Ticker>();
    t.Invoke("Tick", 0.5f);
    Time::timeScale = 0.0f;
    Frames(120);
    EXPECT_EQ(t.ticks, 0);
    Time::timeScale = 2.0f;
    // Seven frames at double speed would give 0.467 s, still too early, so the timer is due in the
    // eighth.
    Frames(8);  // 8 real frames = 0.533 s of game time
    EXPECT_EQ(t.ticks, 1);
    ASSERT_EQ(t.firedAt.size(), 1u);
    EXPECT_GE(t.firedAt[0], 0.5f);
}

TEST_F(TimeTest, TimerDiesWithItsComponentAndMissingNameIsLogged) {
    auto& t = GameObject::Create("t")->AddComponent<Ticker>();
    t.InvokeRepeating("Tick", 0.1f, 0.1f);
    Object::Destroy(&t.gameObject());
    Frames(30);
    // Destroying the object must take its repeating timer along, since the timer would otherwise
    // call into a dead component.
    EXPECT_EQ(Timers::Count(), 0u);
    auto& u = GameObject::Create("u")->AddComponent<Ticker>();
    const long before = Debug::LineCount();
    u.Invoke("NoSuchOperation", 0.0f);
    // The unknown name is reported at the Invoke call itself, without a frame in between, and no
    // timer is queued.
    EXPECT_EQ(Debug::LineCount(), before + 1);
    EXPECT_EQ(Timers::Count(), 0u);
}

TEST_F(TimeTest, RandomRangesHonourTheirBounds) {
    Random::InitState(42);
    bool sawMax = false;
    for (int i = 0; i < 20000; ++i) {
        // The integer range leaves out its upper bound, so this draws 1 to 10; the float range may
        // return both bounds.
        const int n = Random::Range(1, 11);
        ASSERT_GE(n, 1);
        ASSERT_LT(n, 11);
        const float f = Random::Range(0.0f, 1.0f);
        ASSERT_GE(f, 0.0f);
        ASSERT_LE(f, 1.0f);
        sawMax |= n == 10;
    }
    // In 20000 draws from ten values, a 10 is practically certain to turn up unless the range
    // stops short.
    EXPECT_TRUE(sawMax);
    // Equal bounds leave an empty range, for which the lower bound is returned.
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::InitState(7);
    const int a = Random::Range(0, 1000000);
    Random::InitState(7);
    // The same seed repeats the same first draw; with a million possible values, a match by chance
    // is very unlikely.
    EXPECT_EQ(Random::Range(0, 1000000), a);
}

}  // namespace
}  // namespace lanehop::test
