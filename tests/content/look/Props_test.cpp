/*
 * Checks the props against the rules of play and against their own models. Size and Center
 * describe the box used for collisions, and the first test compares them with how high the runner
 * jumps, stands and rolls. The fixture tests then build the visuals and measure renderers,
 * vertices and children, so that what the player sees agrees with what is hit.
 */
#include "content/look/Props.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

// The runner as the game's rules see it.
constexpr float kJumpFeet = 1.6f;  // how high a normal jump lifts the feet
// A bar has to leave more room than this for the runner to roll under it.
constexpr float kRollHeight = 1.0f;
constexpr float kStandHeight = 2.0f;

// Center is the middle of the box, so half the height leads to its underside: a centre at 0.5 with
// height 1 gives 0, resting on the road. Top adds the same half and gives 1.
float Bottom(PropKind k) {
    return Props::Center(k).y - Props::Size(k).y * 0.5f;
}
float Top(PropKind k) {
    return Props::Center(k).y + Props::Size(k).y * 0.5f;
}

std::vector<MeshRenderer*> Renderers(const GameObject& root) {
    std::vector<MeshRenderer*> out;
    root.GetComponentsInChildren<MeshRenderer>(out, true);
    return out;
}

// For tests that create objects. The size test reads nothing but the figures of Props and does
// without it.
class PropsTest : public EngineFixture {};

TEST(PropSizes, FollowTheRulesOfJumpingRollingAndDodging) {
    EXPECT_LE(Top(PropKind::Hurdle), 1.0f);
    EXPECT_LT(Top(PropKind::Hurdle), kJumpFeet) << "a hurdle is cleared by a normal jump";
    EXPECT_NEAR(Bottom(PropKind::Hurdle), 0.0f, 1e-4f);

    // The underside must lie between the rolling height of 1.0 and the standing height of 2.0; the
    // last check narrows this to 1.1 to 1.3. The top must also be out of reach of a jump, which
    // leaves rolling as the way past.
    EXPECT_GT(Bottom(PropKind::HighBar), kRollHeight) << "a rolling runner passes under the bar";
    EXPECT_LT(Bottom(PropKind::HighBar), kStandHeight) << "a standing runner hits it";
    EXPECT_GT(Top(PropKind::HighBar), kJumpFeet) << "jumping does not clear it";
    EXPECT_NEAR(Bottom(PropKind::HighBar), 1.2f, 0.1f);

    for (PropKind k : {PropKind::Blocker, PropKind::Train, PropKind::Car}) {
        SCOPED_TRACE(Props::Name(k));
        // At 2.5 between lane centres, two props 2.0 wide side by side leave a gap of 0.5, so a
        // runner in the next lane is not touched.
        EXPECT_NEAR(Props::Size(k).x, 2.0f, 0.2f) << "fills one lane and no more (lanes are 2.5 apart)";
        // A jump lifts the feet to 1.6, so a top at 2.5 or more leaves at least 0.9 to spare.
        EXPECT_GE(Top(k), 2.5f) << "too tall to jump";
        EXPECT_NEAR(Bottom(k), 0.0f, 1e-4f);
    }
    for (PropKind k : {PropKind::Barrel, PropKind::Pot}) EXPECT_NEAR(Props::Size(k).y, 1.0f, 0.1f);
    EXPECT_NEAR(Props::Size(PropKind::Coin).x, 0.6f, 0.05f);
    EXPECT_LT(Props::Size(PropKind::Coin).z, 0.3f) << "a flat disc facing the runner";
    for (PropKind k : {PropKind::Magnet, PropKind::Multiplier, PropKind::JetPack, PropKind::JumpShoes,
                       PropKind::ProjectileRefill}) {
        SCOPED_TRACE(Props::Name(k));
        EXPECT_NEAR(Props::Size(k).x, 0.8f, 0.1f);
        EXPECT_GT(Bottom(k), 0.3f) << "pickups hover";
    }
    EXPECT_NEAR(Props::Size(PropKind::JumpPad).x, 1.8f, 0.1f);
    EXPECT_LE(Top(PropKind::JumpPad), 0.3f) << "flat on the road";
}

TEST_F(PropsTest, EveryKindIsVisualsOnlyAndFitsItsColliderBox) {
    for (int i = 0; i < Props::kKindCount; ++i) {
        const auto kind = static_cast<PropKind>(i);
        SCOPED_TRACE(Props::Name(kind));
        GameObject* root = GameObject::Create(Props::Name(kind));
        Props::Build(kind, *root);
        const auto renderers = Renderers(*root);
        // Fatal, because the first renderer's box is the starting point for the rest.
        ASSERT_FALSE(renderers.empty());
        Bounds all = renderers[0]->bounds();
        for (MeshRenderer* r : renderers) {
            all.Encapsulate(r->bounds().min());
            all.Encapsulate(r->bounds().max());
        }
        // Walks the whole world, so the prop must be alone in it. A collider or script added by
        // Build fails here, as the prop may hold nothing but transforms and renderers.
        World::ForEachObject([&](GameObject& go) {
            for (const auto& c : go.components()) {
                EXPECT_TRUE(dynamic_cast<Transform*>(c.get()) || dynamic_cast<MeshRenderer*>(c.get()));
            }
        });
        // The model matches the box the collider uses: same centre, about the same size (the high
        // bar's posts reach down beside the lane, checked below).
        const Vector3 size = Props::Size(kind), centre = Props::Center(kind);
        for (int axis = 0; axis < 3 && kind != PropKind::HighBar; ++axis) {
            EXPECT_NEAR(all.center[axis], centre[axis], 0.3f) << "axis " << axis;
            // The tolerance is a fifth of the size but at least 0.35: a side of 2.5 may be off by
            // 0.5, and one of 0.6 by 0.35, not 0.12.
            EXPECT_NEAR(all.size()[axis], size[axis], std::max(0.35f, size[axis] * 0.2f)) << "axis " << axis;
        }
        // Clears the world for the next kind, whose component check would otherwise see this one
        // too.
        World::DestroyAll();
    }
}

TEST_F(PropsTest, NothingOfTheHighBarHangsInTheRollingRunnersWay) {
    GameObject* root = GameObject::Create("HighBar");
    Props::Build(PropKind::HighBar, *root);
    int inLane = 0;
    // Goes by vertices because a box round the whole model would also take in the posts, which
    // reach down beside the lane.
    for (MeshRenderer* r : Renderers(*root)) {
        const Matrix4x4& m = r->transform().localToWorldMatrix();
        for (const MeshVertex& v : r->mesh->vertices) {
            const Vector3 p{m * Vector4(v.position, 1.0f)};
            // Keeps to a strip 1.8 wide about the middle of the lane, which leaves the posts out.
            if (std::abs(p.x) > 0.9f) continue;
            ++inLane;
            EXPECT_GE(p.y, 1.15f);
        }
    }
    // Without this, a bar with no vertices in the strip would pass without a single height being
    // checked.
    EXPECT_GT(inLane, 0);
}

TEST_F(PropsTest, DebrisIsLooseChunksAndCopiesShareTheirMeshes) {
    for (PropKind k : {PropKind::BarrelDebris, PropKind::PotDebris}) {
        GameObject* root = GameObject::Create("Debris");
        Props::Build(k, *root);
        ASSERT_GE(root->childObjectCount(), 3u);
        for (std::size_t i = 0; i < root->childObjectCount(); ++i) {
            // Each chunk needs a renderer at or below its own child object, so that it can be
            // moved apart from the others.
            EXPECT_NE(root->childObject(i).GetComponentInChildren<MeshRenderer>(), nullptr);
        }
    }
    GameObject* a = GameObject::Create("CoinA");
    GameObject* b = GameObject::Create("CoinB");
    Props::Build(PropKind::Coin, *a);
    Props::Build(PropKind::Coin, *b);
    const MeshRenderer* ra = a->GetComponentInChildren<MeshRenderer>();
    const MeshRenderer* rb = b->GetComponentInChildren<MeshRenderer>();
    // Both the mesh and the material have to be the same object for coins to be drawn together as
    // instances.
    EXPECT_EQ(ra->mesh, rb->mesh);
    EXPECT_EQ(ra->material(), rb->material()) << "one instanced draw for every coin";
}

TEST_F(PropsTest, VehicleWheelsAreChildrenTurningAboutTheirLocalZ) {
    for (PropKind k : {PropKind::Car, PropKind::Cart}) {
        GameObject* root = GameObject::Create("Vehicle");
        Props::Build(k, *root);
        int wheels = 0;
        for (std::size_t i = 0; i < root->childObjectCount(); ++i) {
            const GameObject& child = root->childObject(i);
            if (child.name != "Wheel") continue;
            ++wheels;
            // The axle runs across the vehicle, so spinning about local z rolls the wheel forward.
            const Vector3 axle = child.transform().TransformDirection(Vec3::forward);
            // Either sign will do, so wheels on opposite sides may face opposite ways. A wheel
            // left unturned has its axle along z, giving x = 0, and fails.
            EXPECT_NEAR(std::abs(axle.x), 1.0f, 1e-3f);
        }
        // Counts direct children named exactly "Wheel", so a renamed or nested wheel fails here
        // instead of being passed over.
        EXPECT_EQ(wheels, 4) << Props::Name(k);
    }
}

}  // namespace
}  // namespace lanehop::test
