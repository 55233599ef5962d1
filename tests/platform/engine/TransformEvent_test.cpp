/*
 * Checks the transform hierarchy and the event lists, mostly with values that can be worked out by
 * hand, plus one randomized comparison with plain glm products. Transforms take local values and
 * derive world ones through their parents, and observers are told when a move reaches them. Events
 * call their handlers in the order they were added, and a Connection lets a component drop its
 * handler when it is disabled.
 */
#include <random>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/TransformObserver.h"

#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

using TransformTest = EngineFixture;

// Compares each component by itself, so a failure names the axis. Near 246 neighbouring floats lie
// about 0.000015 apart, so the default tolerance leaves room for some six rounding steps.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(TransformTest, WorldValuesFollowTheParentChain) {
    GameObject* block = GameObject::Create("Block");
    GameObject* lamp = GameObject::Create("Lamp", &block->transform());
    lamp->transform().SetLocalPosition({2, 0, 10});
    block->transform().SetPosition({0, 0, 256});
    block->transform().SetLocalEulerAngles({0, 180, 0});
    // The half turn about y makes the lamp's offset (2, 0, 10) into (-2, 0, -10), and the block's
    // z of 256 brings that to 246.
    ExpectNear(lamp->transform().position(), {-2, 0, 246});
    ExpectNear(lamp->transform().forward(), {0, 0, -1});
    // Re-parenting keeps the world position by default.
    lamp->transform().SetParent(nullptr);
    ExpectNear(lamp->transform().position(), {-2, 0, 246});
    ExpectNear(lamp->transform().localPosition(), {-2, 0, 246});
}

TEST_F(TransformTest, EulerRoundTripsAndTranslateRotateWork) {
    const Vector3 angles[] = {{20, 0, 0}, {0, 180, 0}, {10, 270, 5}, {350, 90, 0}};
    // Angles have to come back in the form they went in: 350 must not return as -10. The tolerance
    // is in degrees and wider than the one for positions.
    for (const Vector3& e : angles) ExpectNear(Quat::ToEuler(Quat::Euler(e)), e, 1e-2f);
    GameObject* go = GameObject::Create("g");
    go->transform().Rotate({0, 90, 0});
    // The quarter turn about y swings forward from +z to +x. The same (0, 0, 2) then moves the
    // object along x in its own space and along z in world space.
    ExpectNear(go->transform().forward(), {1, 0, 0});
    go->transform().Translate({0, 0, 2});  // along its own forward
    ExpectNear(go->transform().position(), {2, 0, 0});
    go->transform().Translate({0, 0, 2}, Space::World);
    ExpectNear(go->transform().position(), {2, 0, 2});
}

TEST_F(TransformTest, FindWalksNamedPaths) {
    GameObject* root = GameObject::Create("ScenePlayer1");
    GameObject* runner = GameObject::Create("Runner", &root->transform());
    GameObject* target = GameObject::Create("CameraTarget", &runner->transform());
    EXPECT_EQ(root->transform().Find("Runner/CameraTarget"), &target->transform());
    // Each step of a path looks among direct children only, so the bare name of a grandchild finds
    // nothing.
    EXPECT_EQ(root->transform().Find("CameraTarget"), nullptr);
    EXPECT_EQ(root->transform().Find("Runner/Nope"), nullptr);
}

using EventTest = EngineFixture;

// World matrices are composed without the full 4 x 4 products; they must equal those products exactly
// (zeros may differ in sign only, which == does not see), down a chain with turns and uneven scales.
TEST_F(TransformTest, WorldMatricesEqualTheFullProductsExactly) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> place(-500.0f, 500.0f), angle(-180.0f, 180.0f), size(0.25f, 3.0f);
    for (int round = 0; round < 200; ++round) {
        Transform* parent = nullptr;
        Matrix4x4 expected(1.0f);
        for (int depth = 0; depth < 4; ++depth) {
            GameObject* go = GameObject::Create("Link", parent);
            Transform& t = go->transform();
            t.SetLocalPosition(Vector3(place(rng), place(rng), place(rng)));
            t.SetLocalEulerAngles(Vector3(angle(rng), angle(rng), angle(rng)));
            t.SetLocalScale(Vector3(size(rng), size(rng), size(rng)));
            const Matrix4x4 local = glm::translate(Matrix4x4(1.0f), t.localPosition()) *
                                    glm::mat4_cast(t.localRotation()) *
                                    glm::scale(Matrix4x4(1.0f), t.localScale());
            // The parent stands on the left, as glm's column vectors need, so at depth 2 this
            // holds link 0 * link 1 * link 2. Any other grouping could round differently and fail
            // the exact comparison.
            expected = parent ? expected * local : local;
            const Matrix4x4& got = t.localToWorldMatrix();
            for (int c = 0; c < 4; ++c) {
                for (int r = 0; r < 4; ++r) ASSERT_EQ(got[c][r], expected[c][r]) << round << " " << depth;
            }
            parent = &t;
        }
    }
}

// Physics and rendering follow a transform on watches of their own: each hears of a move once until
// it acknowledges it, and one letting go leaves the other in place.
TEST_F(TransformTest, EachWatchIsToldOfMovesApart) {
    struct Listener : TransformObserver {
        int told = 0;
        void OnTransformChanged(Transform&) override { ++told; }
    };
    Listener physics, render;
    GameObject* parent = GameObject::Create("Block");
    GameObject* child = GameObject::Create("Coin", &parent->transform());
    Transform& t = child->transform();
    t.SetObserver(TransformWatch::Physics, &physics, 3);
    t.SetObserver(TransformWatch::Render, &render, 8);
    EXPECT_EQ(t.observerTag(TransformWatch::Physics), 3);
    EXPECT_EQ(t.observerTag(TransformWatch::Render), 8);
    t.SetLocalPosition(Vector3(1, 0, 0));
    t.SetLocalPosition(Vector3(2, 0, 0));
    // Two moves with no acknowledgement between them reach each listener as one call.
    EXPECT_EQ(physics.told, 1);
    EXPECT_EQ(render.told, 1);
    t.AcknowledgeChange(TransformWatch::Render);
    parent->transform().SetPosition(Vector3(0, 0, 5));  // a parent's move reaches the child's watches
    // Physics has not acknowledged the first move, so it is not called again; render has, and goes
    // to 2.
    EXPECT_EQ(physics.told, 1);
    EXPECT_EQ(render.told, 2);
    t.AcknowledgeChange(TransformWatch::Physics);
    t.SetObserver(TransformWatch::Render, nullptr);
    // Acknowledging a watch that no longer has an observer has to be harmless, and must not bring
    // the old listener back: render stays at 2 after the turn below.
    t.AcknowledgeChange(TransformWatch::Render);
    t.SetLocalEulerAngles(Vector3(0, 90, 0));
    EXPECT_EQ(physics.told, 2);
    EXPECT_EQ(render.told, 2);
    EXPECT_EQ(t.observer(TransformWatch::Physics), &physics);
}

TEST_F(EventTest, HandlersRunInOrderAndMayRemoveThemselvesDuringARaise) {
    Event<std::string_view> ev;
    std::vector<int> calls;
    // Declared ahead and captured by reference, because the handler needs its own id and that is
    // known only once Add has returned.
    SubscriptionId second = 0;
    ev.Add([&](std::string_view, const EventArgs&) { calls.push_back(1); });
    second = ev.Add([&](std::string_view, const EventArgs&) {
        calls.push_back(2);
        ev.Remove(second);
    });
    ev.Add([&](std::string_view s, const EventArgs&) { calls.push_back(s == "projectileTween" ? 3 : -1); });
    ev.Invoke("projectileTween", EventArgs::Empty);
    ev.Invoke("projectileTween", EventArgs::Empty);
    // Removing the second handler in mid-raise must not skip the third, so the first raise gives
    // 1, 2, 3 and the next one 1, 3. A -1 here would mean the argument did not arrive.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 1, 3}));
    EXPECT_EQ(ev.HandlerCount(), 2u);
}

TEST_F(EventTest, ConnectionRemovesItsHandlerWhenItsOwnerGoes) {
    // The static event outlives the component, and the handler holds a bare this, so a handler
    // left behind would call into a freed object.
    static Event<const Object*> shared;
    struct Listener : Component {
        int heard = 0;
        Connection link;
        void OnEnable() override {
            link.Connect(shared, [this](const Object*, const EventArgs&) { ++heard; });
        }
        void OnDisable() override { link.Disconnect(); }
    };
    GameObject* go = GameObject::Create("coin");
    auto& l = go->AddComponent<Listener>();
    shared.Invoke(nullptr, EventArgs::Empty);
    EXPECT_EQ(l.heard, 1);
    go->SetActive(false);
    shared.Invoke(nullptr, EventArgs::Empty);
    EXPECT_EQ(l.heard, 1);
    go->SetActive(true);
    Object::Destroy(go);
    Frames(1);
    // The listener went with its object and can no longer be read, so the event itself is asked.
    EXPECT_FALSE(shared.HasHandlers());
    shared.Invoke(nullptr, EventArgs::Empty);  // nobody left: nothing happens
}

}  // namespace
}  // namespace lanehop::test
