/*
 * Checks that the world bounds of a box collider follow the turn, scale and parent of its object,
 * and that later size and centre changes reach the next raycast. The first test reads the bounds
 * straight from the collider, while the second installs a physics world and sees the box through
 * rays.
 */
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

using BoxColliderTest = EngineFixture;

void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(BoxColliderTest, WorldBoxFollowsQuarterTurnsScaleAndParents) {
    struct Case {
        const char* name;
        float parentYaw;
        // Scale acts on the centre as well as the size: with an x scale of 2 the centre offset 1
        // becomes 2 and the width 2 becomes 4, so the box runs from x = 10 to 14.
        Vector3 parentScale;
        float yaw;
        Vector3 center;
        Vector3 expectedMin;
        Vector3 expectedMax;
    };
    // A 2 x 1 x 4 box at local centre (1, 0, 0) of an object at (10, 0, 100).
    const Case cases[] = {
        {"plain", 0, {1, 1, 1}, 0, {1, 0, 0}, {10, -0.5f, 98}, {12, 0.5f, 102}},
        {"quarter turn swaps x and z", 0, {1, 1, 1}, 90, {1, 0, 0}, {8, -0.5f, 98}, {12, 0.5f, 100}},
        {"half turn", 0, {1, 1, 1}, 180, {1, 0, 0}, {8, -0.5f, 98}, {10, 0.5f, 102}},
        {"parent scale", 0, {2, 1, 0.5f}, 0, {1, 0, 0}, {10, -0.5f, 99}, {14, 0.5f, 101}},
        {"parent turn", 270, {1, 1, 1}, 0, {1, 0, 0}, {8, -0.5f, 100}, {12, 0.5f, 102}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = GameObject::Create("Block");
        parent->transform().SetLocalEulerAngles({0, c.parentYaw, 0});
        parent->transform().SetLocalScale(c.parentScale);
        GameObject* go = GameObject::Create("Crate", &parent->transform());
        // Set in world space after the parent is turned and scaled, so the object stands at (10,
        // 0, 100) in each case.
        go->transform().SetPosition({10, 0, 100});
        go->transform().SetLocalEulerAngles({0, c.yaw, 0});
        auto& box = go->AddComponent<BoxCollider>();
        box.setSize({2, 1, 4});
        box.setCenter(c.center);
        const Aabb b = box.bounds();
        ExpectNear(b.min, c.expectedMin);
        ExpectNear(b.max, c.expectedMax);
        World::DestroyAll();
    }
}

TEST_F(BoxColliderTest, SizeChangeAtRunTimeTakesEffectForTheNextQuery) {
    PhysicsWorld::Install();
    GameObject* go = GameObject::Create("Coin");
    go->transform().SetPosition({0, 1, 10});
    auto& box = go->AddComponent<BoxCollider>();
    EXPECT_FALSE(Physics::Raycast({5, 1, 10}, {-1, 0, 0}, 4));
    box.setSize({20, 15, 20});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({5, 1, 10}, {-1, 0, 0}, 4, hit));
    EXPECT_EQ(hit.distance, 0.0f);  // now starts inside
    // The near face is now at x = 0.5, while the ray starts at 5, runs for 4 and ends at 1.
    box.setSize({1, 1, 1});
    EXPECT_FALSE(Physics::Raycast({5, 1, 10}, {-1, 0, 0}, 4));
    // The offset moves the near face to x = 3.5, which is 1.5 from the ray's start.
    box.setCenter({3, 0, 0});
    ASSERT_TRUE(Physics::Raycast({5, 1, 10}, {-1, 0, 0}, 4, hit));
    EXPECT_NEAR(hit.distance, 1.5f, 1e-4f);
}

}  // namespace
}  // namespace lanehop::test
