/*
 * Checks which trigger and contact messages the physics world sends, to whom and how often. Each
 * test builds a small scene whose objects write every message they receive to one shared log, runs
 * physics steps or whole frames, and compares that log with the expected lines. Most scenes set a
 * trigger box against a runner, whose character controller counts as a body; others give boxes a
 * Rigidbody instead. The log is cleared after the opening contact where only the exits matter, so
 * what was logged before must be checked first.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

// Global because the listeners are made by the engine and have no link to the test; SetUp empties
// it, and so do the tests that run several scenes.
std::vector<std::string> g_log;

// Logs "receiver+other" on enter, "receiver-other" on exit, "receiver!other" on a new contact and
// "receiver~other" when a contact ends.
struct Listener : Component {
    bool destroyOtherOnEnter = false;
    void OnTriggerEnter(Collider& other) override {
        g_log.push_back(gameObject().name + "+" + other.gameObject().name);
        // The line is written first and the other object only marked for destruction, so its name
        // can still be read for the messages that follow.
        if (destroyOtherOnEnter) Object::Destroy(&other.gameObject());
    }
    void OnTriggerExit(Collider& other) override {
        g_log.push_back(gameObject().name + "-" + other.gameObject().name);
    }
    void OnCollisionEnter(const Collision& c) override {
        g_log.push_back(gameObject().name + "!" + c.gameObject->name);
        lastNormal = c.normal;
    }
    void OnCollisionExit(const Collision& c) override {
        g_log.push_back(gameObject().name + "~" + c.gameObject->name);
    }
    // Keeps only the normal of the latest contact.
    Vector3 lastNormal{0.0f};
};

// Starts each test with an empty log and the default layer rules, and ends it by checking that
// neither colliders nor trigger pairs are left in the world.
class TriggerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PhysicsWorld::Install();
        Physics::ResetLayerCollisions();
        g_log.clear();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // The layer rules outlive the scene, so a pair ignored by one test would otherwise silence
        // triggers in the next.
        Physics::ResetLayerCollisions();
        EXPECT_EQ(PhysicsWorld::Get().colliderCount(), 0u);
        EXPECT_EQ(PhysicsWorld::Get().triggerPairCount(), 0u);
    }

    // Gives the box no body, so on its own it reports nothing with another such box; tests that
    // need it to count add a Rigidbody.
    static BoxCollider& Box(const std::string& name, const Vector3& center, const Vector3& size,
                            bool trigger) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(center);
        auto& box = go->AddComponent<BoxCollider>();
        box.setSize(size);
        box.isTrigger = trigger;
        go->AddComponent<Listener>();
        return box;
    }
    // The position is where the feet stand, with the capsule's centre raised by 1. The boxes are
    // placed at height 1 for that reason.
    static CharacterController& Runner(const Vector3& feet) {
        GameObject* go = GameObject::Create("runner");
        go->transform().SetPosition(feet);
        auto& cc = go->AddComponent<CharacterController>();
        cc.setCenter({0, 1, 0});
        go->AddComponent<Listener>();
        return cc;
    }
    // A physics step with no frame around it. Objects marked for destruction stay until
    // ProcessDestroys is called, which lets a test look at the moment in between; Frames runs the
    // whole loop.
    static void Step() { PhysicsWorld::Get().PhysicsStep(); }
};

using Lines = std::vector<std::string>;

// Which side hears a pair first is not part of the contract, so logs are compared as sets.
Lines Sorted(Lines v) {
    std::sort(v.begin(), v.end());
    return v;
}
Lines Log() {
    return Sorted(g_log);
}
// A line that isn't in the log gets the log's size and so counts as later than all logged ones.
// Comparing positions is therefore only meaningful once the set of lines has been checked.
long Pos(const std::string& line) {
    return std::find(g_log.begin(), g_log.end(), line) - g_log.begin();
}

TEST_F(TriggerTest, EnterComesOnceToBothSidesAndExitWhenTheyPart) {
    Box("coin", {0, 1, 5}, {1, 1, 1}, true);
    CharacterController& runner = Runner({0, 0, 0});
    Step();
    EXPECT_TRUE(g_log.empty());
    // The runner stops at 1.5, 3, 4.5 and so on up to 9. At 4.5 it stands at the coin's front
    // face, and by 7.5 it has left the coin behind.
    for (int i = 0; i < 6; ++i) {
        runner.Move({0, 0, 1.5f});  // through the coin and out the other side
        Step();
    }
    EXPECT_EQ(Log(), Sorted({"runner+coin", "coin+runner", "runner-coin", "coin-runner"}));
    EXPECT_LT(Pos("runner+coin"), Pos("runner-coin"));
    EXPECT_LT(Pos("coin+runner"), Pos("coin-runner"));
}

TEST_F(TriggerTest, ExitComesWhenTheTriggerStopsTakingPart) {
    struct Case {
        const char* name;
        std::function<void(BoxCollider&)> leave;
        Lines expected;
    };
    // Who hears the exit depends on whether the coin's object is still active. Where only the box
    // or a layer rule changes, its listener still hears; a deactivated or destroyed object hears
    // nothing, and the runner alone is told.
    const Case cases[] = {
        {"box disabled", [](BoxCollider& b) { b.setEnabled(false); }, {"runner-coin", "coin-runner"}},
        {"object deactivated", [](BoxCollider& b) { b.gameObject().SetActive(false); }, {"runner-coin"}},
        {"parent deactivated",
         [](BoxCollider& b) { b.transform().parent()->gameObject().SetActive(false); },
         {"runner-coin"}},
        {"object destroyed", [](BoxCollider& b) { Object::Destroy(&b.gameObject()); }, {"runner-coin"}},
        {"box destroyed", [](BoxCollider& b) { Object::Destroy(&b); }, {"runner-coin", "coin-runner"}},
        {"turned solid", [](BoxCollider& b) { b.isTrigger = false; }, {"runner-coin", "coin-runner"}},
        {"layer pair switched off",
         [](BoxCollider& b) {
             b.gameObject().layer = 9;
             Physics::IgnoreLayerCollision(0, 9);
         },
         {"runner-coin", "coin-runner"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The coin hangs below a parent in all cases, so that one of them can switch off the
        // parent and leave the coin's own flag alone.
        GameObject* block = GameObject::Create("block");
        BoxCollider& coin = Box("coin", {0, 1, 0}, {1, 1, 1}, true);
        coin.transform().SetParent(&block->transform());
        Runner({0, 0, 0});
        Frames(1);
        ASSERT_EQ(Log(), Sorted({"runner+coin", "coin+runner"}));
        g_log.clear();
        c.leave(coin);
        // Three frames and not one, so an exit that was sent again on each step would show up as
        // extra lines.
        Frames(3);
        EXPECT_EQ(Log(), Sorted(c.expected));
        // The log is emptied after the scene is torn down, so exits sent during the tear-down
        // can't leak into the next case. The layer rules are reset because the last case changes
        // them.
        World::DestroyAll();
        Physics::ResetLayerCollisions();
        g_log.clear();
    }
}

TEST_F(TriggerTest, TheRunnerLeavingByBeingDisabledHearsTheExitToo) {
    Box("coin", {0, 1, 0}, {1, 1, 1}, true);
    CharacterController& runner = Runner({0, 0, 0});
    Step();
    g_log.clear();
    // Only the component goes; the runner's object stays active, so its listener is still there to
    // hear the exit.
    runner.setEnabled(false);
    Step();
    EXPECT_EQ(Log(), Sorted({"coin-runner", "runner-coin"}));
}

TEST_F(TriggerTest, DestroyedBetweenStepsTheRemainingSideHearsTheExitAtTeardown) {
    BoxCollider& coin = Box("coin", {0, 1, 0}, {1, 1, 1}, true);
    Runner({0, 0, 0});
    Step();
    g_log.clear();
    Object::Destroy(&coin.gameObject());
    World::ProcessDestroys();  // end of the frame, before any further step
    // The exit comes from removing the coin, without a step, and the step after it must not send
    // it a second time.
    EXPECT_EQ(g_log, (Lines{"runner-coin"}));
    Step();
    EXPECT_EQ(g_log, (Lines{"runner-coin"}));
}

TEST_F(TriggerTest, ACoinDestroyedByItsPickUpHandlerLeavesOnce) {
    Box("coin", {0, 1, 0}, {1, 1, 1}, true);
    CharacterController& runner = Runner({0, 0, 0});
    runner.GetComponent<Listener>()->destroyOtherOnEnter = true;
    Frames(5);
    // Whether the coin hears its own enter first depends on which side the pair lists first;
    // the runner must hear one enter and one exit either way.
    Lines runnerSide;
    for (const std::string& line : g_log) {
        // Tests whether the line starts with "runner", which picks what the runner heard;
        // "coin+runner" only ends with it.
        if (line.rfind("runner", 0) == 0) runnerSide.push_back(line);
    }
    EXPECT_EQ(runnerSide, (Lines{"runner+coin", "runner-coin"}));
    // At most the runner's two lines and the coin's own enter: the coin is gone before it could
    // hear an exit.
    EXPECT_LE(g_log.size(), 3u);
    EXPECT_EQ(GameObject::Find("coin"), nullptr);
}

TEST_F(TriggerTest, NothingIsReportedWithoutABodyOnEitherSide) {
    // All three overlap, trigger with trigger and trigger with solid, so only the lack of a body
    // keeps the log empty.
    Box("coin", {0, 1, 0}, {1, 1, 1}, true);
    Box("wall", {0, 1, 0}, {2, 2, 2}, false);
    Box("other", {0.2f, 1, 0}, {1, 1, 1}, true);
    Frames(3);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(TriggerTest, AnIgnoredLayerPairFiresNoTrigger) {
    BoxCollider& coin = Box("coin", {0, 1, 0}, {1, 1, 1}, true);
    coin.gameObject().layer = 2;
    Runner({0, 0, 0});
    Physics::IgnoreLayerCollision(0, 2);
    Frames(3);
    EXPECT_TRUE(g_log.empty());
    // Nothing has moved since, so lifting the rule alone must bring the enter for the overlap that
    // was there all along.
    Physics::IgnoreLayerCollision(0, 2, false);
    Frames(1);
    EXPECT_EQ(Log(), Sorted({"coin+runner", "runner+coin"}));
}

TEST_F(TriggerTest, ABoxThatGrowsAtRunTimeIsTouchedFromFarAway) {
    // The magnet widens a coin's box to 20 x 15 x 20 and restores it afterwards.
    BoxCollider& coin = Box("coin", {2, 1, 8}, {1, 1, 1}, true);
    Runner({0, 0, 0});
    Step();
    EXPECT_TRUE(g_log.empty());
    // Around its centre at (2, 1, 8) the box now spans x -8 to 12 and z -2 to 18, which takes in
    // the runner at the origin although neither object moved.
    coin.setSize({20, 15, 20});
    Step();
    EXPECT_EQ(Log(), Sorted({"coin+runner", "runner+coin"}));
    g_log.clear();
    coin.setSize({1, 1, 1});
    Step();
    EXPECT_EQ(Log(), Sorted({"coin-runner", "runner-coin"}));
}

TEST_F(TriggerTest, AMovingTriggerWithABodyMeetsStaticTriggersAndSolids) {
    struct Mover : Component {
        void FixedUpdate() override { transform().Translate({0, 0, 0.5f}, Space::World); }
    };
    Box("coin", {0, 1, 3}, {1, 1, 1}, true);
    Box("crate", {0, 1, 6}, {1, 1, 1}, false);
    BoxCollider& star = Box("star", {0, 1, 0}, {0.4f, 0.4f, 0.4f}, true);
    // The body lets the star report against boxes that have none. As the star is a trigger, the
    // solid crate also yields trigger lines and no contact lines.
    star.gameObject().AddComponent<Rigidbody>();
    star.gameObject().AddComponent<Mover>();
    // At 0.5 a step the star must get to z 7 before its back, at 6.8, is clear of the crate's end
    // at 6.5. That takes 14 moves.
    Frames(15);
    EXPECT_EQ(Log(), Sorted({"coin+star", "star+coin", "coin-star", "star-coin", "crate+star", "star+crate",
                             "crate-star", "star-crate"}));
    EXPECT_LT(Pos("star+coin"), Pos("star-coin"));
    EXPECT_LT(Pos("star-coin"), Pos("star+crate"));
    EXPECT_LT(Pos("star+crate"), Pos("star-crate"));
}

TEST_F(TriggerTest, ASolidBodyReportsEachNewContactOnce) {
    Box("crate", {0, 1, 3}, {1, 1, 1}, false);
    BoxCollider& ball = Box("ball", {0, 1, 0}, {1, 1, 1}, false);
    ball.gameObject().AddComponent<Rigidbody>();
    const float path[] = {1.0f, 2.0f, 2.4f, 2.5f, 1.0f, 2.2f};
    Lines seen;
    for (float z : path) {
        ball.transform().SetPosition({0, 1, z});
        Step();
        // Records the log's length after each position, so one comparison shows at which steps
        // messages came: two for each touch or parting, one per side.
        seen.push_back(std::to_string(g_log.size()));
    }
    // Touch at 2 (faces meet), stay in contact, part at 1, touch again at 2.2.
    EXPECT_EQ(seen, (Lines{"0", "2", "2", "2", "4", "6"}));
    EXPECT_EQ(Sorted({g_log[0], g_log[1]}), Sorted({"ball!crate", "crate!ball"}));
    EXPECT_EQ(Sorted({g_log[2], g_log[3]}), Sorted({"ball~crate", "crate~ball"}));
    // The normal the ball receives points from the crate back towards the ball.
    EXPECT_FLOAT_EQ(ball.GetComponent<Listener>()->lastNormal.z, -1.0f);
}

TEST_F(TriggerTest, ASolidContactEndsWithAnExitWhicheverWayItStops) {
    struct Case {
        const char* name;
        std::function<void(BoxCollider& ball, BoxCollider& crate)> leave;
        Lines expected;
    };
    const Case cases[] = {
        {"moved apart",
         [](BoxCollider& b, BoxCollider&) {
             b.transform().SetPosition({0, 1, 0});
         },
         {"ball~crate", "crate~ball"}},
        {"crate disabled",
         [](BoxCollider&, BoxCollider& c) { c.setEnabled(false); },
         {"ball~crate", "crate~ball"}},
        {"crate deactivated",
         [](BoxCollider&, BoxCollider& c) { c.gameObject().SetActive(false); },
         {"ball~crate"}},
        {"crate destroyed",
         [](BoxCollider&, BoxCollider& c) { Object::Destroy(&c.gameObject()); },
         {"ball~crate"}},
        {"body removed",
         [](BoxCollider& b, BoxCollider&) { Object::Destroy(b.GetComponent<Rigidbody>()); },
         {"ball~crate", "crate~ball"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxCollider& crate = Box("crate", {0, 1, 3}, {1, 1, 1}, false);
        BoxCollider& ball = Box("ball", {0, 1, 2.5f}, {1, 1, 1}, false);
        ball.gameObject().AddComponent<Rigidbody>();
        Frames(1);
        ASSERT_EQ(Log(), Sorted({"ball!crate", "crate!ball"}));
        g_log.clear();
        c.leave(ball, crate);
        Frames(3);
        EXPECT_EQ(Log(), Sorted(c.expected));
        World::DestroyAll();
        g_log.clear();
    }
}

TEST_F(TriggerTest, ARigidbodyAddedOrRemovedLaterChangesWhatReports) {
    Box("coin", {0, 1, 0}, {1, 1, 1}, true);
    // Spans z 0 to 1 and so overlaps the coin from the start; only the missing body keeps the
    // first step quiet.
    BoxCollider& crate = Box("crate", {0, 1, 0.5f}, {1, 1, 1}, false);
    Step();
    EXPECT_TRUE(g_log.empty());
    auto& body = crate.gameObject().AddComponent<Rigidbody>();
    Step();
    EXPECT_EQ(Log(), Sorted({"coin+crate", "crate+coin"}));
    Object::Destroy(&body);
    // Destroy only marks the body, so it has to be carried out before the next step. The log is
    // cleared after that, which shows that the exit comes from the step and not from the removal.
    World::ProcessDestroys();
    g_log.clear();
    Step();
    EXPECT_EQ(Log(), Sorted({"coin-crate", "crate-coin"}));
}

TEST_F(TriggerTest, ChildCollidersOfABodyNeverPairWithIt) {
    CharacterController& runner = Runner({0, 0, 0});
    GameObject* zone = GameObject::Create("zone", &runner.transform());
    auto& box = zone->AddComponent<BoxCollider>();
    box.isTrigger = true;
    // Puts the trigger right on the runner's capsule. An unrelated box there would be reported,
    // and the runner's listener would log it, so the empty log is due to the parent link.
    box.setCenter({0, 1, 0});
    Frames(3);
    EXPECT_TRUE(g_log.empty());
}

}  // namespace
}  // namespace lanehop::test
