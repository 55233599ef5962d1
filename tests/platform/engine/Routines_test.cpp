/*
 * Checks how routines advance with the engine's frames, on game time or on real time, and what
 * ends them. The small routines report through references to test locals, so those locals must
 * outlive them. A test starts one on a Host, steps frames and compares a counter or a log. At 30
 * frames to the second, a wait of 0.5 s takes about 15.
 */
#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

class Host : public Component {};

Routine WaitGame(float s, int& done) {
    co_await Seconds{s};
    ++done;
}
Routine WaitReal(float s, int& done) {
    co_await RealSeconds{s};
    ++done;
}
// Counts before it waits, so n is 1 right after the start and 1 + k after k frames. It has no end
// of its own.
Routine CountFrames(int& n) {
    for (;;) {
        ++n;
        co_await NextFrame{};
    }
}
Routine Inner(std::vector<std::string>& log) {
    log.push_back("inner start");
    co_await Seconds{0.1f};
    log.push_back("inner end");
}
Routine Outer(std::vector<std::string>& log) {
    log.push_back("outer start");
    co_await Inner(log);
    log.push_back("outer end");
}

using RoutineTest = EngineFixture;

TEST_F(RoutineTest, GameSecondsFreezeAtTimeScaleZeroButRealSecondsDoNot) {
    auto& h = GameObject::Create("h")->AddComponent<Host>();
    int game = 0, real = 0;
    h.StartCoroutine(WaitGame(0.5f, game));
    h.StartCoroutine(WaitReal(0.5f, real));
    // Set before the first frame, so these 30 frames add no game time but a full real second. At
    // scale 1 the next 16 frames give about 0.533 s, just past the 0.5 s wait.
    Time::timeScale = 0.0f;
    Frames(30);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    Time::timeScale = 1.0f;
    Frames(16);
    EXPECT_EQ(game, 1);
}

TEST_F(RoutineTest, ZeroWaitResumesOnTheNextFrameNotAtOnce) {
    auto& h = GameObject::Create("h")->AddComponent<Host>();
    int done = 0;
    h.StartCoroutine(WaitGame(0.0f, done));
    EXPECT_EQ(done, 0);
    Frames(1);
    EXPECT_EQ(done, 1);
}

TEST_F(RoutineTest, RoutinesStopWithTheirObject) {
    struct Case {
        const char* what;
        bool destroy;
    };
    for (const Case c : {Case{"deactivate", false}, Case{"destroy", true}}) {
        ResetEngine();
        GameObject* go = GameObject::Create("h");
        auto& h = go->AddComponent<Host>();
        int n = 0;
        h.StartCoroutine(CountFrames(n));
        EXPECT_EQ(n, 1) << c.what;  // runs to its first wait at once
        Frames(3);
        EXPECT_EQ(n, 4) << c.what;
        if (c.destroy) {
            Object::Destroy(go);
        } else {
            go->SetActive(false);
        }
        Frames(3);
        // One more step after the stop is tolerated, from 4 to 5. No routine may be left, because
        // n ends with this loop pass and a live one would write through a dead reference.
        EXPECT_LE(n, 5) << c.what;
        EXPECT_EQ(Routines::Count(), 0u) << c.what;
        if (!c.destroy) {
            go->SetActive(true);
            Frames(3);
            EXPECT_LE(n, 5) << "a deactivated object's routine does not come back";
        }
    }
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItToItsEnd) {
    auto& h = GameObject::Create("h")->AddComponent<Host>();
    std::vector<std::string> log;
    h.StartCoroutine(Outer(log));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    // Inner's 0.1 s is about three frames: two are too few, and four also leave room for Outer to
    // finish.
    Frames(2);
    EXPECT_EQ(log.size(), 2u);
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(RoutineTest, StartCoroutineOnInactiveObjectDoesNothing) {
    GameObject* go = GameObject::Create("h");
    auto& h = go->AddComponent<Host>();
    go->SetActive(false);
    int n = 0;
    h.StartCoroutine(CountFrames(n));
    EXPECT_EQ(n, 0);
}

TEST_F(RoutineTest, StopCoroutineAndWaitUntil) {
    auto& h = GameObject::Create("h")->AddComponent<Host>();
    int n = 0;
    RoutineId id = h.StartCoroutine(CountFrames(n));
    Frames(2);
    h.StopCoroutine(id);
    Frames(2);
    EXPECT_EQ(n, 3);

    bool ready = false;
    int done = 0;
    auto waiter = [](bool& flag, int& out) -> Routine {
        co_await WaitUntil{[&flag] { return flag; }};
        ++out;
    };
    h.StartCoroutine(waiter(ready, done));
    Frames(3);
    EXPECT_EQ(done, 0);
    ready = true;
    Frames(1);
    EXPECT_EQ(done, 1);
}

// A routine started in a steady frame reuses the frame of one that ended, so it allocates nothing.
TEST_F(RoutineTest, AFinishedRoutinesFrameIsReusedByTheNextOfItsSize) {
    int done = 0;
    const Routine::Handle first = WaitGame(0.1f, done).release();
    // The address is noted while the first frame exists, and that frame is destroyed before the
    // second is made, so its memory is free to take. Neither routine is started, so done stays 0.
    void* const address = first.address();
    Routine::DestroyChain(first);
    const Routine::Handle second = WaitGame(0.2f, done).release();
    EXPECT_EQ(second.address(), address);
    Routine::DestroyChain(second);
    EXPECT_EQ(done, 0);
}

}  // namespace
}  // namespace lanehop::test
