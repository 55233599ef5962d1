/*
 * Checks the state machines behind the runner's and the chaser's animation: which state a trigger
 * leads to, how long a state lasts and what follows it. Each test drives one Animator by putting
 * it in a state, setting triggers and stepping it, either with whole engine frames or with a
 * zero-length update, and then compares the current state's hash. Lengths are measured by counting
 * frames and held against the runner_anim constants, some of which are also held against the
 * physics of a jump.
 */
#include <set>
#include <string>

#include "content/RunnerAnimator.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorSystem.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

// The hash test and the test that pairs every state with every trigger both walk this list, so a
// new trigger is covered by them only once it is added here.
const char* const kTriggers[] = {"Run",         "Jump",         "JumpPower",   "Roll",
                                 "Down",        "JetPackFly",   "JetPackJump", "JetPackLand",
                                 "LeftSideHit", "RightSideHit", "HitLeft",     "HitRight",
                                 "CrashBack",   "zhuangdao",    "zhuangfei",   "Victory"};

class RunnerAnimatorTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AnimatorSystem::Install();
        anim = &GameObject::Create("model")->AddComponent<Animator>();
        // Tests read the state right after this assignment with no frame in between, so a
        // controller has to enter its start state as soon as it is set.
        anim->controller = &RunnerAnimatorController();
    }
    // Compares the hash of the full path, so it works only for controllers whose layer 0 is called
    // "Base Layer", the chaser's included.
    bool In(const std::string& state) const {
        return anim->GetCurrentAnimatorStateInfo(0).fullPathHash ==
               Animator::StringToHash("Base Layer." + state);
    }
    // Frames until the state is left; the count the runner's physics sees the state for.
    int FramesIn(const std::string& state) {
        // Gives 0 when the state is not the current one. The cap of 1000 turns a state that never
        // ends into a failed length check instead of a hang.
        int frames = 0;
        while (In(state) && frames < 1000) {
            Frames(1);
            ++frames;
        }
        return frames;
    }

    Animator* anim = nullptr;
};

// Game code caches these numbers; they must never change.
TEST_F(RunnerAnimatorTest, StateHashesAreFixedAndDistinct) {
    struct Case {
        const char* path;
        int hash;
    };
    const Case cases[] = {
        {"Base Layer.Idle", -853148385},        {"Base Layer.Run", -1785057002},
        {"Base Layer.Jump", -1499897311},       {"Base Layer.Double_Jump", 1919436057},
        {"Base Layer.Roll", 1841510042},        {"Base Layer.Slide", -2007632742},
        {"Base Layer.Down", 1037589273},        {"Base Layer.LeftSideHit", 718466096},
        {"Base Layer.RightSideHit", 907556507}, {"Base Layer.HitLeft", -1623895077},
        {"Base Layer.HitRight", 354907684},     {"Base Layer.CrashBack", -218398353},
        {"Base Layer.zhuangdao", -1220718626},  {"Base Layer.zhuangfei", 68678242},
        {"Base Layer.JetPackJump", 1355229801}, {"Base Layer.JetPackFly", -1602754490},
        {"Base Layer.JetPackLand", 386042256},  {"Base Layer.Victory", -1320299623},
        {"Base Layer.IdleJump", -668797237},
    };
    const AnimatorController& c = RunnerAnimatorController();
    std::set<int> seen;
    for (const Case& k : cases) {
        EXPECT_EQ(Animator::StringToHash(k.path), k.hash) << k.path;
        const int state = c.FindState(0, k.path);
        // A state that is not found gives a negative index, so the test has to stop here before
        // that index is used on the next line.
        ASSERT_GE(state, 0) << k.path;
        EXPECT_EQ(c.layer(0).states[state].fullPathHash, k.hash) << k.path;
        seen.insert(k.hash);
    }
    // The set drops duplicates, so a smaller size means two states share a hash. The state count
    // then has to match as well, so adding a state to the controller means adding its row and hash
    // above.
    EXPECT_EQ(seen.size(), std::size(cases));
    EXPECT_EQ(c.layer(0).states.size(), std::size(cases));
    EXPECT_EQ(c.layer(0).name, "Base Layer");
    for (const char* t : kTriggers) EXPECT_GE(c.FindTrigger(Animator::StringToHash(t)), 0) << t;
}

TEST_F(RunnerAnimatorTest, TriggersLeadWhereTheRunExpects) {
    struct Case {
        const char* from;
        const char* trigger;
        const char* to;
    };
    // Rows with the same state on both ends check that the trigger does not move that state: a
    // crashed runner stays in CrashBack when Jump is asked, and a flying one ignores Run.
    const Case cases[] = {
        {"Idle", "Run", "Run"},  // intro
        {"Run", "Jump", "Jump"},
        {"Run", "JumpPower", "Double_Jump"},   // shoes
        {"Roll", "JumpPower", "Double_Jump"},  // a pad under a rolling runner
        {"Run", "Roll", "Roll"},
        {"Jump", "Roll", "Slide"},  // asked in the air
        {"Run", "Down", "Down"},
        {"Down", "Run", "Run"},  // landing from a fall
        {"Run", "LeftSideHit", "LeftSideHit"},
        {"Run", "RightSideHit", "RightSideHit"},
        {"Run", "HitLeft", "HitLeft"},
        {"Run", "HitRight", "HitRight"},
        {"Roll", "HitLeft", "Roll"},  // a pot leaves the roll and its low capsule alone
        {"Double_Jump", "HitRight", "Double_Jump"},
        {"Run", "CrashBack", "CrashBack"},
        {"Double_Jump", "zhuangdao", "zhuangdao"},
        {"JetPackFly", "zhuangfei", "zhuangfei"},
        {"HitLeft", "CrashBack", "CrashBack"},  // the pot that kills
        {"CrashBack", "Run", "Run"},            // revival
        {"zhuangfei", "Run", "Run"},
        {"CrashBack", "Jump", "CrashBack"},
        {"Run", "JetPackJump", "JetPackJump"},
        {"Roll", "JetPackJump", "JetPackJump"},
        {"JetPackFly", "JetPackLand", "JetPackLand"},
        {"JetPackFly", "Run", "JetPackFly"},
        {"JetPackLand", "Run", "Run"},  // landing after a flight
        {"Idle", "Jump", "IdleJump"},   // dressing room
        {"Idle", "Victory", "Victory"},
        {"Run", "Victory", "Run"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(anim->Play(c.from)) << c.from;
        anim->SetTrigger(c.trigger);
        // A step of zero seconds lets the trigger act while no state time passes, so a state
        // running out by itself cannot be taken for the trigger's work.
        anim->Update(0.0f);
        EXPECT_TRUE(In(c.to)) << c.from << " + " << c.trigger << " should be " << c.to;
    }
}

// A trigger nobody takes would replay its move much later (a jump pose after a revival, say).
TEST_F(RunnerAnimatorTest, EveryStateTakesOrDropsEveryTriggerAtOnce) {
    const AnimatorController& c = RunnerAnimatorController();
    for (const AnimatorController::State& state : c.layer(0).states) {
        for (const char* trigger : kTriggers) {
            // One pair below leaves its trigger set on purpose, so each pair begins from a rebound
            // animator and not from what the last one left.
            anim->Rebind();
            anim->Play(state.name);
            anim->SetTrigger(trigger);
            anim->Update(0.0f);
            // The take-off is the single state allowed to keep a trigger: JetPackFly may be asked
            // for during it and is used up once the flight begins.
            const bool waits = state.name == "JetPackJump" && std::string(trigger) == "JetPackFly";
            EXPECT_EQ(anim->IsTriggerSet(trigger), waits) << state.name << " + " << trigger;
        }
    }
}

TEST_F(RunnerAnimatorTest, JumpGoesBackToRunAfterItsLengthWithinTheAirtime) {
    anim->Play("Run");
    anim->SetTrigger("Jump");
    Frames(1);
    ASSERT_TRUE(In("Jump"));
    const int frames = FramesIn("Jump");
    EXPECT_TRUE(In("Run"));
    // The count is in whole frames, so it may miss the exact length by up to one frame.
    EXPECT_NEAR(frames * kFrame, runner_anim::kJump, kFrame);
    // Past the 0.4 s peak of an 8 units/s jump at gravity 20, and back in Run before its 0.8 s landing,
    // so a jump asked for in the air fires right at touch-down.
    const double peak = 8.0 / 20.0;
    const double airtime = 2.0 * peak;
    EXPECT_GT(runner_anim::kJump, peak);
    EXPECT_LT(runner_anim::kJump, airtime);
    // The same sum for a launch at 11 units/s gives 2 * 11 / 20 = 1.1 s in the air, and the double
    // jump has to be back in Run before that.
    EXPECT_LT(runner_anim::kDoubleJump, 2.0 * 11.0 / 20.0);
}

TEST_F(RunnerAnimatorTest, OneShotsLastTheirLength) {
    struct Case {
        const char* trigger;
        const char* state;
        float length;
        const char* after;
    };
    // The last row sets only JetPackJump, which shows that the take-off passes into JetPackFly by
    // itself when its time is up, without the JetPackFly trigger.
    const Case cases[] = {
        {"Roll", "Roll", runner_anim::kRoll, "Run"},
        {"LeftSideHit", "LeftSideHit", runner_anim::kSideHit, "Run"},
        {"HitRight", "HitRight", runner_anim::kHit, "Run"},
        {"JumpPower", "Double_Jump", runner_anim::kDoubleJump, "Run"},
        {"JetPackJump", "JetPackJump", runner_anim::kJetPackJump, "JetPackFly"},
    };
    for (const Case& c : cases) {
        anim->Play("Run");
        anim->SetTrigger(c.trigger);
        Frames(1);
        ASSERT_TRUE(In(c.state)) << c.trigger;
        const int frames = FramesIn(c.state);
        EXPECT_NEAR(frames * kFrame, c.length, kFrame) << c.state;
        EXPECT_TRUE(In(c.after)) << c.state;
    }
    // The table compares the roll with its own constant and would follow any change to it; these
    // bounds hold the constant itself between 0.6 and 0.8 s.
    EXPECT_GE(runner_anim::kRoll, 0.6f);
    EXPECT_LE(runner_anim::kRoll, 0.8f);
}

TEST_F(RunnerAnimatorTest, FlightTakesOffFliesAndLands) {
    anim->Play("Run");
    anim->SetTrigger("JetPackJump");
    anim->SetTrigger("JetPackFly");  // the flight step asks in the same frame as the pickup
    Frames(1);
    EXPECT_TRUE(In("JetPackJump"));
    Frames(60);
    EXPECT_TRUE(In("JetPackFly"));
    // The request made during the take-off must be gone by now, or it would stay pending through
    // the flight.
    EXPECT_FALSE(anim->IsTriggerSet("JetPackFly"));
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).loop);
    anim->SetTrigger("JetPackLand");
    Frames(1);
    EXPECT_TRUE(In("JetPackLand"));
    // Without a landing seen it runs again after its length.
    EXPECT_NEAR(FramesIn("JetPackLand") * kFrame, runner_anim::kJetPackLand, kFrame);
    EXPECT_TRUE(In("Run"));
}

TEST_F(RunnerAnimatorTest, FallAndCrashesHoldUntilRun) {
    // None of these states may end by time, however long the wait; only the Run trigger leads out,
    // and within one frame.
    for (const char* held : {"Down", "CrashBack", "zhuangdao", "zhuangfei"}) {
        anim->Play(held);
        Frames(300);
        EXPECT_TRUE(In(held)) << held;
        anim->SetTrigger("Run");
        Frames(1);
        EXPECT_TRUE(In("Run")) << held;
    }
}

TEST_F(RunnerAnimatorTest, StartsIdleAndRunsAfterTheIntro) {
    EXPECT_TRUE(In("Idle"));
    anim->SetTrigger("Run");
    Frames(1);
    EXPECT_TRUE(In("Run"));
    Frames(90);
    EXPECT_TRUE(In("Run"));
    // The time counts from the frame that took the trigger, so the 90 frames after it make the 3 s
    // expected here, at 1/30 s a frame. That time is divided by the length of the run cycle.
    EXPECT_NEAR(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 3.0f / runner_anim::kRun, 1e-3f);
}

TEST_F(RunnerAnimatorTest, ChaserAttacksThenRunsOn) {
    // Replaces the runner's controller from SetUp; the chaser has no intro and has to be in Run
    // straight away.
    anim->controller = &ChaserAnimatorController();
    EXPECT_TRUE(In("Run"));
    anim->SetTrigger("attack");
    Frames(1);
    EXPECT_TRUE(In("attack"));
    EXPECT_NEAR(FramesIn("attack") * kFrame, runner_anim::kChaserAttack, kFrame);
    EXPECT_TRUE(In("Run"));
    // "Run" cuts an attack short and is simply used up while running.
    anim->SetTrigger("attack");
    Frames(3);
    anim->SetTrigger("Run");
    Frames(1);
    EXPECT_TRUE(In("Run"));
    // Sent while already running, the trigger has nowhere to lead. Were it left pending, it would
    // cut the next attack short as soon as that began.
    anim->SetTrigger("Run");
    Frames(1);
    EXPECT_FALSE(anim->IsTriggerSet("Run"));
}

}  // namespace
}  // namespace lanehop::test
