/*
 * Checks the sweep, ray and overlap queries of ShapeQueries against distances worked out by hand.
 * The cases use one shared box and upright capsules, and several are picked where a rounded shape
 * behaves differently from its bounding box. Each query returns whether it hit, while t and the
 * normal come back through out parameters.
 */
#include "platform/physics/ShapeQueries.h"

#include <gtest/gtest.h>

#include <cmath>

namespace lanehop::test {
namespace {

const Aabb kUnit{Vector3(-1.0f), Vector3(1.0f)};

TEST(ShapeQueriesTest, SweptSphereMeetsFacesEdgesAndCornersExactly) {
    struct Case {
        const char* name;
        Vector3 from;
        Vector3 move;
        bool hits;
        float t;  // fraction of move at the first touch
    };
    const float r = 0.5f;
    // The centre stops r away from the edge at (-1, -1), which is r / sqrt(2) on each axis, so 10
    // - 1.354 of 10 gives about 0.865.
    const float edgeT = (10.0f - (1.0f + r / std::sqrt(2.0f))) / 10.0f;  // diagonal onto an edge
    const float cornerT = (std::sqrt(300.0f) - (std::sqrt(3.0f) + r)) / std::sqrt(300.0f);  // onto a corner
    // With r = 0.5 the face is touched at x = -1.5, so 3.5 of 10 gives 0.35. At y = z = 1.45 a box
    // grown by 0.5 would be hit, yet the centre passes 0.636 from the edge. At y = 1.3 the touch
    // comes at x = -1.4, so t is 0.36.
    const Case cases[] = {
        {"face", {-5, 0, 0}, {10, 0, 0}, true, (5.0f - 1.5f) / 10.0f},
        {"face off centre", {-5, 0.9f, -0.9f}, {10, 0, 0}, true, 0.35f},
        {"edge", {-10, -10, 0}, {10, 10, 0}, true, edgeT},
        {"corner", {-10, -10, -10}, {10, 10, 10}, true, cornerT},
        {"misses the rounded corner", {-5, 1.45f, 1.45f}, {10, 0, 0}, false, 0},
        {"grazes the edge cylinder",
         {-5, 1.3f, 0},
         {10, 0, 0},
         true,
         (5.0f - 1.0f - std::sqrt(0.25f - 0.09f)) / 10.0f},
        {"moving away", {-5, 0, 0}, {-10, 0, 0}, false, 0},
        {"stops short", {-5, 0, 0}, {3, 0, 0}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float t = -1.0f;
        EXPECT_EQ(ShapeQueries::SweepSphereBox(c.from, c.move, 1.0f, kUnit, r, t), c.hits);
        if (!c.hits) continue;
        EXPECT_NEAR(t, c.t, 1e-5f);
        const Vector3 at = c.from + c.move * t;
        // Checks t without the formulas above: at the first touch the centre must be exactly r
        // from the box.
        EXPECT_NEAR(std::sqrt(ShapeQueries::DistanceSq(at, kUnit)), r, 1e-4f);
    }
}

TEST(ShapeQueriesTest, RaysAgainstBoxesAndCapsules) {
    float t = 0.0f;
    Vector3 n(0.0f);
    // A ray that starts inside the box hits at once, with t = 0 and a normal opposite to its
    // direction.
    ASSERT_TRUE(ShapeQueries::RayBox({0.5f, 0, 0}, {0, 0, 1}, 10, kUnit, t, n));
    EXPECT_EQ(t, 0.0f);
    EXPECT_EQ(n, Vector3(0, 0, -1));
    ASSERT_TRUE(ShapeQueries::RayBox({0, 0, -5}, {0, 0, 1}, 10, kUnit, t, n));
    EXPECT_FLOAT_EQ(t, 4.0f);
    EXPECT_EQ(n, Vector3(0, 0, -1));
    EXPECT_FALSE(ShapeQueries::RayBox({0, 0, -5}, {0, 0, 1}, 3.9f, kUnit, t, n));
    EXPECT_FALSE(ShapeQueries::RayBox({0, 2, -5}, {0, 0, 1}, 10, kUnit, t, n));

    ColliderShape capsule;
    capsule.kind = ShapeKind::Capsule;
    capsule.center = {0, 1, 0};
    capsule.halfSegment = 0.5f;
    capsule.radius = 0.5f;
    ASSERT_TRUE(ShapeQueries::RayCapsule({0, 1.5f, -5}, {0, 0, 1}, 10, capsule, t, n));  // side
    EXPECT_NEAR(t, 4.5f, 1e-5f);
    // The lower cap is centred at y = 0.5; at 0.3 off the axis its surface is 0.4 below that, at y
    // = 0.1, hence 5.1.
    ASSERT_TRUE(ShapeQueries::RayCapsule({0.3f, -5, 0}, {0, 1, 0}, 10, capsule, t, n));  // bottom cap
    EXPECT_NEAR(t, 5.0f + 0.5f - 0.4f, 1e-5f);
    EXPECT_FALSE(ShapeQueries::RayCapsule({0, 1, 0}, {1, 0, 0}, 10, capsule, t, n));  // from inside
}

TEST(ShapeQueriesTest, OverlapOfBoxesAndUprightCapsules) {
    ColliderShape box;
    box.bounds = kUnit;
    ColliderShape cap;
    cap.kind = ShapeKind::Capsule;
    cap.radius = 0.5f;
    cap.halfSegment = 1.0f;
    struct Case {
        Vector3 capsuleCenter;
        float tolerance;
        bool overlaps;
    };
    // The last case has overlapping bounds, but the capsule's segment ends 0.4 above and 0.4
    // beside the box, 0.566 away and more than the radius.
    const Case cases[] = {
        {{1.4f, 0, 0}, 0, true}, {{1.6f, 0, 0}, 0, false}, {{1.6f, 0, 0}, 0.2f, true},
        {{0, 2.4f, 0}, 0, true}, {{0, 2.6f, 0}, 0, false}, {{1.4f, 2.4f, 0}, 0, false},
    };
    for (const Case& c : cases) {
        cap.center = c.capsuleCenter;
        // The bounds must follow the centre; their half height is halfSegment plus radius, 1.5.
        cap.bounds =
            Aabb{c.capsuleCenter - Vector3(0.5f, 1.5f, 0.5f), c.capsuleCenter + Vector3(0.5f, 1.5f, 0.5f)};
        EXPECT_EQ(ShapeQueries::Overlap(cap, box, c.tolerance), c.overlaps)
            << c.capsuleCenter.x << "," << c.capsuleCenter.y;
        EXPECT_EQ(ShapeQueries::Overlap(box, cap, c.tolerance), c.overlaps);
    }
}

}  // namespace
}  // namespace lanehop::test
