/*
 * Drives a capsule character controller against box colliders and checks where it stops, which
 * collision flags it returns and which contacts it reports. The fixture installs a physics world
 * and clears the layer pairs, then the tests build boxes and a runner, call Move and compare the
 * runner's feet with positions worked out from box faces, capsule radius and skin. Contacts reach
 * the tests through components on the runner's own object, so these must be added before the Move
 * they observe. Layer pairs outlive the objects and are reset separately.
 */
#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/ShapeQueries.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

// The gap expected between the capsule and a surface that stops it. Contact positions below are
// the face, less the radius where it applies, less this gap.
constexpr float kSkin = 0.02f;

// Keeps the contacts reported to the object it sits on, in the order they arrive, so a test can
// check both their number and their contents.
struct HitLog : Component {
    std::vector<ControllerColliderHit> hits;
    void OnControllerColliderHit(const ControllerColliderHit& hit) override { hits.push_back(hit); }
};

// Disables whatever it touches that is tagged as a pad, as the runner does with jump pads.
struct PadTaker : Component {
    int taken = 0;
    void OnControllerColliderHit(const ControllerColliderHit& hit) override {
        if (hit.gameObject->tag != "DoubleJump") return;
        // This runs while Move is still reporting its contacts, so the collider is switched off in
        // the middle of the move that touched it.
        hit.collider->setEnabled(false);
        ++taken;
    }
};

class ControllerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PhysicsWorld::Install();
        // Ignored layer pairs are global state, so a pair left over from another test would let
        // the runner pass through boxes here.
        Physics::ResetLayerCollisions();
    }
    void TearDown() override {
        // The base teardown has to come first: the collider count below is expected to be zero
        // once it has run, which shows that colliders leave the world with their objects.
        EngineFixture::TearDown();
        Physics::ResetLayerCollisions();
        EXPECT_EQ(PhysicsWorld::Get().colliderCount(), 0u);
    }

    static BoxCollider& Box(const std::string& name, const Vector3& center, const Vector3& size) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(center);
        auto& box = go->AddComponent<BoxCollider>();
        box.setSize(size);
        return box;
    }
    // A runner-sized capsule standing with its feet at feet: height 2, radius 0.5.
    static CharacterController& Runner(const Vector3& feet) {
        GameObject* go = GameObject::Create("Runner");
        go->transform().SetPosition(feet);
        auto& cc = go->AddComponent<CharacterController>();
        // With height 2, a centre 1 above the transform puts the bottom of the capsule at the
        // transform's own position. Feet relies on this, and a test that changes the height must
        // move the centre too if the feet are to stay put.
        cc.setCenter({0, 1, 0});
        return cc;
    }
    static Vector3 Feet(const CharacterController& cc) { return cc.transform().position(); }
};

// Far down the track floats are coarse; the same contacts must still hold there.
class ControllerAlongTrack : public ControllerTest, public ::testing::WithParamInterface<float> {};

TEST_P(ControllerAlongTrack, CapsuleDroppedOnABoxLandsOnItsTopWithTheGroundFlag) {
    const float z = GetParam();
    BoxCollider& ground = Box("Ground", {0, -0.5f, z}, {4, 1, 4});
    CharacterController& cc = Runner({0.3f, 3, z});
    auto& log = cc.gameObject().AddComponent<HitLog>();

    // The move asks for 10 down from y = 3 onto a top face at 0, so it is cut short after about
    // 2.98.
    const CollisionFlags flags = cc.Move({0, -10, 0});

    EXPECT_EQ(flags, CollisionFlags::Below);
    EXPECT_TRUE(cc.isGrounded());
    EXPECT_GE(Feet(cc).y, 0.0f);
    EXPECT_LE(Feet(cc).y, kSkin + 1e-3f);
    EXPECT_FLOAT_EQ(Feet(cc).x, 0.3f);
    ASSERT_EQ(log.hits.size(), 1u);
    EXPECT_EQ(log.hits[0].collider, &ground);
    EXPECT_EQ(log.hits[0].gameObject, &ground.gameObject());
    EXPECT_EQ(log.hits[0].controller, &cc);
    EXPECT_NEAR(log.hits[0].normal.y, 1.0f, 1e-4f);
    EXPECT_NEAR(log.hits[0].point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(log.hits[0].moveDirection.y, -1.0f, 1e-4f);
    // The reported length is the distance covered up to the contact, not the 10 that was asked
    // for.
    EXPECT_NEAR(log.hits[0].moveLength, 3.0f - kSkin, 2e-3f);

    // Resting under gravity, step after step: it stays on top, grounded, without sinking or drifting.
    float vy = 0.0f;
    float expectedZ = z;  // far down the track a float position moves in coarse steps
    for (int i = 0; i < 200; ++i) {
        // Speed restarts from zero on the ground, so each resting step asks for 0.4 * 0.02 = 0.008
        // down. That is less than the skin, yet it must still count as ground contact.
        vy = cc.isGrounded() ? 0.0f : vy;
        vy -= 20.0f * 0.02f;
        cc.Move({0, vy * 0.02f, 0.004f});
        // Added step by step so that it rounds as the position does. Near 40000 neighbouring
        // floats are about 0.0039 apart, so 200 steps of 0.004 add about 0.781 instead of 0.8,
        // which would miss the tolerance below.
        expectedZ += 0.004f;
        ASSERT_TRUE(cc.isGrounded()) << "step " << i;
        ASSERT_GE(Feet(cc).y, 0.0f) << "step " << i;
        ASSERT_LE(Feet(cc).y, kSkin + 1e-3f) << "step " << i;
    }
    EXPECT_NEAR(Feet(cc).z, expectedZ, 1e-3f);
}

TEST_P(ControllerAlongTrack, MoveIntoABoxFaceStopsAtItAndReportsThatBox) {
    const float z = GetParam();
    struct Case {
        Vector3 boxCenter;  // relative to the runner's feet
        Vector3 move;
        Vector3 expectedFeet;
    };
    const float stop = 4.0f - 0.5f - kSkin;  // box face at 4, minus radius and skin
    const Case cases[] = {
        {{0, 1, 5}, {0, 0, 10}, {0, 0, stop}},
        {{0, 1, -5}, {0, 0, -10}, {0, 0, -stop}},
        {{5, 1, 0}, {10, 0, 0}, {stop, 0, 0}},
        {{-5, 1, 0}, {-10, 0, 0}, {-stop, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.move.x + c.move.z);
        BoxCollider& wall = Box("Wall", c.boxCenter + Vector3(0, 0, z), {2, 2, 2});
        CharacterController& cc = Runner({0, 0, z});
        auto& log = cc.gameObject().AddComponent<HitLog>();

        // Exact equality also rules out Below and Above: a flat side face must not be taken for
        // ground or ceiling.
        EXPECT_EQ(cc.Move(c.move), CollisionFlags::Sides);

        // Taking the track offset away again lets the same expected values serve near the origin
        // and far from it.
        const Vector3 feet = Feet(cc) - Vector3(0, 0, z);
        EXPECT_NEAR(feet.x, c.expectedFeet.x, 2e-3f);
        EXPECT_NEAR(feet.z, c.expectedFeet.z, 2e-3f);
        EXPECT_FALSE(cc.isGrounded());
        ASSERT_EQ(log.hits.size(), 1u);
        EXPECT_EQ(log.hits[0].collider, &wall);
        // A dot product of -1 means the normal points straight back against the move, out of the
        // wall and towards the runner.
        EXPECT_NEAR(glm::dot(log.hits[0].normal, glm::normalize(c.move)), -1.0f, 1e-4f);
        EXPECT_NEAR(log.hits[0].moveLength, 3.5f - kSkin, 2e-3f);
        World::DestroyAll();
    }
}

// Runs both track tests at z = 0 and again at z = 40000, where float steps are coarse.
INSTANTIATE_TEST_SUITE_P(NearAndFar, ControllerAlongTrack, ::testing::Values(0.0f, 40000.0f));

TEST_F(ControllerTest, SlidingAlongAWallKeepsTheTangentialPart) {
    Box("Wall", {2, 1, 0}, {1, 2, 40});  // face at x = 1.5
    CharacterController& cc = Runner({0, 0, 0});
    // The wall takes away the part of the move that points into it: x ends at 1.5 - 0.5 - 0.02 =
    // 0.98, while z still gets its full 3.
    EXPECT_EQ(cc.Move({2, 0, 3}), CollisionFlags::Sides);
    EXPECT_NEAR(Feet(cc).x, 1.0f - kSkin, 2e-3f);
    EXPECT_NEAR(Feet(cc).z, 3.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Feet(cc).y, 0.0f);
}

TEST_F(ControllerTest, SlidingAlongTheCreaseOfFloorAndWall) {
    Box("Ground", {0, -0.5f, 0}, {10, 1, 40});
    Box("Wall", {2, 1, 0}, {1, 2, 40});
    CharacterController& cc = Runner({0, 0.01f, 0});
    // Floor and wall each block one direction, leaving the line where they meet. The move must
    // report both contacts and still cover the whole 3 along z.
    const CollisionFlags flags = cc.Move({2, -0.1f, 3});
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Below));
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
    EXPECT_NEAR(Feet(cc).x, 1.0f - kSkin, 2e-3f);
    EXPECT_NEAR(Feet(cc).z, 3.0f, 1e-3f);
    EXPECT_GE(Feet(cc).y, 0.0f);
}

TEST_F(ControllerTest, HittingACeilingReportsAbove) {
    Box("Ceiling", {0, 3.5f, 0}, {4, 1, 4});  // underside at 3
    CharacterController& cc = Runner({0, 0, 0});
    // The top of the capsule starts at 2 and the underside is at 3, so the feet rise by 1 less the
    // skin, 0.98 of the 2 asked for.
    EXPECT_EQ(cc.Move({0, 2, 0}), CollisionFlags::Above);
    EXPECT_NEAR(Feet(cc).y, 1.0f - kSkin, 2e-3f);
}

TEST_F(ControllerTest, StepsOntoLedgesUpToStepOffsetOnlyWhileGrounded) {
    struct Case {
        float ledgeHeight;
        bool grounded;
        bool climbs;
    };
    // The heights 0.3 and 0.45 bracket the step limit. The last case repeats a height that is
    // climbed from the ground, so being airborne is what makes it fail.
    const Case cases[] = {{0.2f, true, true},
                          {0.3f, true, true},
                          {0.45f, true, false},
                          {0.6f, true, false},
                          {0.2f, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ledgeHeight << (c.grounded ? " grounded" : " airborne"));
        Box("Ground", {0, -0.5f, 0}, {10, 1, 40});
        Box("Ledge", {0, c.ledgeHeight * 0.5f, 3}, {4, c.ledgeHeight, 2});  // front face at z = 2
        CharacterController& cc = Runner({0, c.grounded ? 0.01f : 0.0f, 0});
        // The grounded state comes from the last Move, not from the position: the airborne runner
        // has its feet level with the floor but has not moved yet, so it still counts as off the
        // ground.
        if (c.grounded) cc.Move({0, -0.1f, 0});
        ASSERT_EQ(cc.isGrounded(), c.grounded);
        cc.Move({0, 0, 2});
        if (c.climbs) {
            EXPECT_GE(Feet(cc).y, c.ledgeHeight);
            // Climbing must not cost any forward travel, so the full 2 is covered.
            EXPECT_NEAR(Feet(cc).z, 2.0f, 1e-3f);
        } else {
            EXPECT_LT(Feet(cc).y, c.ledgeHeight * 0.5f);
            EXPECT_LT(Feet(cc).z, 2.0f);
        }
        World::DestroyAll();
    }
}

TEST_F(ControllerTest, CentreAndHeightChangesTakeEffectForTheNextMove) {
    // A bar from y = 1.2 up: the standing capsule (top at 2) hits it, the rolled one (top at 1) passes.
    struct Case {
        float height;
        float centerY;
        bool passes;
    };
    // The rolled shape lowers the centre to half its height, which keeps the feet at 0 and brings
    // the top down to 1, below the bar's underside.
    const Case cases[] = {{2.0f, 1.0f, false}, {1.0f, 0.5f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        BoxCollider& bar = Box("Bar", {0, 2.1f, 5}, {4, 1.8f, 1});
        CharacterController& cc = Runner({0, 0, 0});
        cc.Move({0, 0, 0.1f});  // settle with the standing shape first
        cc.setHeight(c.height);
        cc.setCenter({0, c.centerY, 0});
        // Added after the settling move, so the log holds contacts of the long move alone.
        auto& log = cc.gameObject().AddComponent<HitLog>();
        cc.Move({0, 0, 10});
        // A free run ends near z = 10.1 and a blocked one in front of the bar's face at 4.5, so 6
        // separates the two outcomes.
        EXPECT_EQ(Feet(cc).z > 6.0f, c.passes);
        EXPECT_EQ(log.hits.empty(), c.passes);
        if (!log.hits.empty()) {
            EXPECT_EQ(log.hits[0].collider, &bar);
        }
        World::DestroyAll();
    }
}

TEST_F(ControllerTest, PassesThroughWhatCannotBlockIt) {
    struct Case {
        const char* name;
        void (*prepare)(BoxCollider& box);
    };
    const Case cases[] = {
        {"trigger", [](BoxCollider& b) { b.isTrigger = true; }},
        {"disabled box", [](BoxCollider& b) { b.setEnabled(false); }},
        {"inactive object", [](BoxCollider& b) { b.gameObject().SetActive(false); }},
        {"ignored layer pair",
         [](BoxCollider& b) {
             // The runner stays on layer 0, so ignoring the pair 0 and 8 is enough to let it
             // through.
             b.gameObject().layer = 8;
             Physics::IgnoreLayerCollision(0, 8);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxCollider& box = Box("Thing", {0, 1, 5}, {2, 2, 2});
        c.prepare(box);
        CharacterController& cc = Runner({0, 0, 0});
        auto& log = cc.gameObject().AddComponent<HitLog>();
        // The box fills z = 4 to 6, right in the path. Passing it means no flag, the full 10 of
        // travel and no reported contact.
        EXPECT_EQ(cc.Move({0, 0, 10}), CollisionFlags::None);
        EXPECT_NEAR(Feet(cc).z, 10.0f, 1e-4f);
        EXPECT_TRUE(log.hits.empty());
        World::DestroyAll();
        // Destroying the objects leaves the layer table as it is, so the ignored pair has to be
        // cleared on its own.
        Physics::ResetLayerCollisions();
    }
}

TEST_F(ControllerTest, SwitchingALayerPairBackOnBlocksAgain) {
    BoxCollider& box = Box("Thing", {0, 1, 5}, {2, 2, 2});
    box.gameObject().layer = 2;
    CharacterController& cc = Runner({0, 0, 0});
    Physics::IgnoreLayerCollision(0, 2);
    // The pair was set as (0, 2) and is read as (2, 0): the order of the two layers does not
    // matter, neither here nor when the pair is switched back on.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(2, 0));
    cc.Move({0, 0, 10});
    EXPECT_NEAR(Feet(cc).z, 10.0f, 1e-4f);
    Physics::IgnoreLayerCollision(2, 0, false);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 2));
    cc.transform().SetPosition({0, 0, 0});
    EXPECT_EQ(cc.Move({0, 0, 10}), CollisionFlags::Sides);
    EXPECT_LT(Feet(cc).z, 4.0f);
}

TEST_F(ControllerTest, CapsuleMovedIntoABoxIsPushedOutAndReportsIt) {
    // The runner sets its x directly after each move, which can leave the capsule inside a box's side.
    BoxCollider& side = Box("Train", {2, 1, 0}, {2, 2, 20});  // faces at x = 1 and 3
    CharacterController& cc = Runner({0.7f, 0, 0});           // 0.2 deep
    auto& log = cc.gameObject().AddComponent<HitLog>();
    // The move runs parallel to the box, so the side flag can come only from the push out of the
    // overlap. That push takes x from 0.7 to 0.48 and must leave the 0.4 along z intact.
    const CollisionFlags flags = cc.Move({0, 0, 0.4f});
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
    EXPECT_NEAR(Feet(cc).x, 0.5f - kSkin, 2e-3f);
    EXPECT_NEAR(Feet(cc).z, 0.4f, 1e-3f);
    ASSERT_EQ(log.hits.size(), 1u);
    EXPECT_EQ(log.hits[0].collider, &side);
    EXPECT_NEAR(log.hits[0].normal.x, -1.0f, 1e-4f);
}

TEST_F(ControllerTest, MovesTheTransformByTheAchievedDisplacementAndReportsVelocity) {
    Box("Wall", {0, 1, 5}, {2, 2, 2});
    CharacterController& cc = Runner({0, 0, 0});
    // Velocity is the distance achieved divided by this time: 1 / 0.02 gives 50. The second move
    // gets 2.48 of the 10 asked for, which gives 124 and not 500.
    Time::deltaTime = 0.02f;
    cc.Move({0, 0, 1});
    EXPECT_NEAR(cc.velocity().z, 50.0f, 1e-3f);
    cc.Move({0, 0, 10});
    EXPECT_NEAR(Feet(cc).z, 3.5f - kSkin, 2e-3f);
    EXPECT_NEAR(cc.velocity().z, (2.5f - kSkin) / 0.02f, 0.2f);
}

TEST_F(ControllerTest, AHandlerMayDisableThePadItTouched) {
    BoxCollider& pad = Box("Pad", {0, -0.5f, 0}, {4, 1, 4});
    pad.gameObject().tag = "DoubleJump";
    CharacterController& cc = Runner({0, 1, 0});
    auto& taker = cc.gameObject().AddComponent<PadTaker>();
    // The move still returns Below, although the handler has switched the pad off by the time it
    // returns.
    EXPECT_EQ(cc.Move({0, -2, 0}), CollisionFlags::Below);
    EXPECT_EQ(taker.taken, 1);
    EXPECT_FALSE(pad.enabled());
    // The disabled pad no longer blocks, so the runner falls the full 2 and the handler is not
    // called for it again.
    EXPECT_EQ(cc.Move({0, -2, 0}), CollisionFlags::None);
    EXPECT_EQ(taker.taken, 1);
}

TEST_F(ControllerTest, RunsAStraightTrackOfManyBlocksWithoutSnagging) {
    // Ground blocks laid end to end: seams must not stop or lift a runner moving like the game does.
    for (int i = 0; i < 40; ++i) Box("Block", {0, -0.5f, 25.0f + 50.0f * i}, {8, 1, 50});
    CharacterController& cc = Runner({0, 0.01f, 0});
    float vy = 0.0f;
    for (int step = 0; step < 2000; ++step) {
        if (cc.isGrounded()) vy = 0.0f;
        vy -= 20.0f * 0.02f;
        cc.Move({0, vy * 0.02f, 0.4f});
        // The first step goes down 0.008 from a height of 0.01, which need not be a contact yet,
        // so grounding is required from the second step on.
        if (step > 0) {
            ASSERT_TRUE(cc.isGrounded()) << "step " << step;
        }
    }
    // 2000 steps of 0.4 make 800, across the seams at z = 50, 100 and so on. A runner caught on
    // one would fall short of this.
    EXPECT_NEAR(Feet(cc).z, 800.0f, 0.05f);
    EXPECT_LE(Feet(cc).y, kSkin + 1e-3f);
}

TEST_F(ControllerTest, NeverEndsInsideABoxAndNeverTravelsFartherThanAsked) {
    // A fixed seed repeats the same boxes and moves on each run, so a failing move number can be
    // reproduced.
    Random::InitState(11);
    std::vector<BoxCollider*> boxes;
    boxes.push_back(&Box("Ground", {0, -0.5f, 0}, {60, 1, 60}));
    for (int i = 0; i < 120; ++i) {
        Vector3 c(Random::Range(-25.0f, 25.0f), Random::Range(0.0f, 6.0f), Random::Range(-25.0f, 25.0f));
        // A shifted box has its centre beyond x = 4 and is at most 2.5 wide on either side, so its
        // near face stays past x = 1.5, clear of the radius 0.5.
        if (glm::length(Vector3(c.x, 0, c.z)) < 4.0f) c.x += 8.0f;  // keep the start free
        const Vector3 size(Random::Range(0.3f, 5.0f), Random::Range(0.1f, 3.0f), Random::Range(0.3f, 5.0f));
        boxes.push_back(&Box("Box", c, size));
    }
    CharacterController& cc = Runner({0, 0.5f, 0});
    // Tests the upright capsule as a single point: each box is stretched in y by half the
    // capsule's inner segment, and the capsule overlaps the box when its centre is closer than the
    // radius to the stretched box. A depth of up to 0.001 is let pass as rounding.
    auto clear = [&] {
        const ColliderShape cap = cc.WorldShape();
        for (const BoxCollider* b : boxes) {
            const Aabb reach = ShapeQueries::StretchY(b->bounds(), cap.halfSegment);
            if (std::sqrt(ShapeQueries::DistanceSq(cap.center, reach)) < cap.radius - 1e-3f) return false;
        }
        return true;
    };
    int checked = 0;
    for (int i = 0; i < 3000; ++i) {
        Vector3 move = Random::insideUnitSphere() * Random::Range(0.0f, 2.0f);
        if (i % 3 == 0) move.y -= 0.5f;                     // gravity now and then
        if (i % 7 == 0) cc.setHeight(i % 2 ? 1.0f : 2.0f);  // growing may wedge it where it cannot fit
        // Has to be taken after the height change and before the move, because a capsule that has
        // just grown may already overlap a box. Such moves are still made, but their results are
        // not judged.
        const bool startsClear = clear();
        const Vector3 before = Feet(cc);
        cc.Move(move);
        if (!startsClear) continue;
        ++checked;
        ASSERT_TRUE(clear()) << "move " << i;
        // Climbing a ledge and keeping the skin gap can add to the path, so both are allowed on
        // top of the length asked for.
        ASSERT_LE(glm::length(Feet(cc) - before), glm::length(move) + cc.stepOffset + kSkin) << "move " << i;
    }
    // Guards against a run that passes because too many moves were skipped: more than 2500 of the
    // 3000 must have been judged.
    EXPECT_GT(checked, 2500);
}

TEST_F(ControllerTest, RunsInsideTheFrameLoop) {
    struct Mover : Component {
        CharacterController* cc = nullptr;
        int grounded = 0;
        void FixedUpdate() override {
            cc->Move({0, -0.1f, 0.2f});
            grounded += cc->isGrounded() ? 1 : 0;
        }
    };
    Box("Ground", {0, -0.5f, 0}, {8, 1, 400});
    CharacterController& cc = Runner({0, 0.05f, 0});
    auto& mover = cc.gameObject().AddComponent<Mover>();
    // Must be set before the first frame, since FixedUpdate uses the pointer without a check.
    mover.cc = &cc;
    Frames(30);  // one second: 50 steps
    EXPECT_EQ(GameLoop::fixedStepCount(), 50);
    // The first step asks for 0.1 down from a height of 0.05, so it already lands and all 50 steps
    // count as grounded. At 0.2 each they cover 10 along z.
    EXPECT_EQ(mover.grounded, 50);
    EXPECT_NEAR(Feet(cc).z, 10.0f, 1e-2f);
}

}  // namespace
}  // namespace lanehop::test
