/*
 * Places thin boxes beside a PlayerObstacleCheck and asks its side checks whether the way is
 * blocked. Each check looks along two rays, one ahead of the probe and one behind it, and refuses
 * when the nearest collider a ray meets within reach has a tag containing Obstacle. The tests call
 * the checks directly and run no frames, so boxes come and go only by explicit calls.
 */
#include "runner/PlayerObstacleCheck.h"

#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

class PlayerObstacleCheckTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PhysicsWorld::Install();
        Physics::ResetLayerCollisions();
        GameObject* go = GameObject::Create("Probe");
        go->transform().SetPosition({0, 1, 100});
        probe = &go->AddComponent<PlayerObstacleCheck>();
        probe->charPositionOffset = {0, 0, 0.5f};  // rays start at z = 100.5 and z = 99.5
    }
    // A thin box whose face toward the probe lies gap units to the side (negative: left) of x = 0, in
    // front of the ray that starts at z.
    static BoxCollider& SideBox(float gap, float z, const std::string& tag) {
        GameObject* go = GameObject::Create(tag);
        go->tag = tag;
        const float side = gap < 0 ? -1.0f : 1.0f;
        // The box is 0.2 wide, so its centre sits 0.1 beyond the gap: a gap of -1.9 puts the
        // centre at x = -2.0 and the near face at -1.9. Its depth of 0.2 keeps it clear of the
        // other ray, one unit away in z.
        go->transform().SetPosition({side * (std::abs(gap) + 0.1f), 1, z});
        auto& box = go->AddComponent<BoxCollider>();
        box.setSize({0.2f, 2, 0.2f});
        return box;
    }
    PlayerObstacleCheck* probe = nullptr;
};

TEST_F(PlayerObstacleCheckTest, RefusesOnlyForAnObstacleWithinReach) {
    struct Case {
        const char* name;
        float gap;  // negative: to the left
        float z;
        const char* tag;
        bool refuses;
        bool first;
        bool second;
    };
    const Case cases[] = {
        {"obstacle 1.9 left of the first ray", -1.9f, 100.5f, "Obstacle", true, true, false},
        {"obstacle 1.9 left of the second ray", -1.9f, 99.5f, "Obstacle", true, false, true},
        {"obstacle 2.1 left", -2.1f, 100.5f, "Obstacle", false, false, false},
        {"obstacle 1.9 right", 1.9f, 99.5f, "Obstacle", true, false, true},
        {"obstacle 2.1 right", 2.1f, 99.5f, "Obstacle", false, false, false},
        {"tag containing it", -1.0f, 100.5f, "TrainObstacle", true, true, false},
        {"other case", -1.0f, 100.5f, "obstacle", false, false, false},
        {"coin", -1.0f, 100.5f, "Coin", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxCollider& box = SideBox(c.gap, c.z, c.tag);
        const bool left = c.gap < 0;
        // The open side is asked first because firstHit and SecondHIt are read afterwards and must
        // describe the check toward the box.
        EXPECT_FALSE(left ? probe->CheckRightSide() : probe->CheckLeftSide());
        EXPECT_EQ(left ? probe->CheckLeftSide() : probe->CheckRightSide(), c.refuses);
        EXPECT_EQ(probe->firstHit, c.first);
        EXPECT_EQ(probe->SecondHIt, c.second);
        Object::Destroy(&box.gameObject());
        // Removes the box without running a frame; left in place, the first row's obstacle would
        // still refuse in the third row, which expects a clear side.
        World::ProcessDestroys();
    }
}

TEST_F(PlayerObstacleCheckTest, AnotherColliderHitFirstHidesTheObstacleBehindIt) {
    SideBox(-1.5f, 100.5f, "Obstacle");
    BoxCollider& coin = SideBox(-0.8f, 100.5f, "Coin");
    coin.isTrigger = true;
    EXPECT_FALSE(probe->CheckLeftSide());
    ASSERT_TRUE(probe->hit.collider);
    EXPECT_EQ(probe->hit.collider.get(), &coin);
    EXPECT_NEAR(probe->hit.distance, 0.8f, 1e-4f);
    coin.setEnabled(false);
    EXPECT_TRUE(probe->CheckLeftSide());
}

TEST_F(PlayerObstacleCheckTest, TheRunnersOwnCapsuleNeverBlocksItsProbe) {
    GameObject* runner = GameObject::Create("Runner");
    // This tag contains Obstacle, which the TrainObstacle row shows is enough to refuse, so a
    // false result means the capsule itself was passed over.
    runner->tag = "PlayerObstacle";
    runner->transform().SetPosition({0, 0, 100});
    runner->AddComponent<CharacterController>().setCenter({0, 1, 0});
    EXPECT_FALSE(probe->CheckLeftSide());
    EXPECT_FALSE(probe->CheckRightSide());
}

}  // namespace
}  // namespace lanehop::test
