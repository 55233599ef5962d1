#include "platform/render/CullGrid.h"

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Frustum.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "support/RenderFixture.h"

namespace lanehop::test {
namespace {

// Keeps the score of its object's visibility callbacks, and the order renderers were told in.
struct Tally : Component {
    int net = 0;  // entries less exits
    std::vector<const MeshRenderer*>* order = nullptr;
    void OnBecameVisible() override {
        ++net;
        if (order) order->push_back(GetComponent<MeshRenderer>());
    }
    void OnBecameInvisible() override { --net; }
};

class CullGridTest : public RenderFixture {
protected:
    static Camera& MakeCamera(const Vector3& position, const Vector3& euler) {
        GameObject* go = GameObject::Create("Camera");
        go->transform().SetPosition(position);
        go->transform().SetEulerAngles(euler);
        Camera& cam = go->AddComponent<Camera>();
        cam.farClipPlane = 150.0f;
        return cam;
    }
    MeshRenderer& MakeRenderer(const Vector3& position, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create("Thing", parent);
        go->transform().SetPosition(position);
        auto& r = go->AddComponent<MeshRenderer>(cube, material);
        go->AddComponent<Tally>();
        return r;
    }
    // What a renderer should be: seen when its world box meets an enabled camera's view.
    static bool InSomeView(const MeshRenderer& r, const std::vector<Camera*>& cameras) {
        if (!r.mesh || !r.isActiveAndEnabled()) return false;
        return std::any_of(cameras.begin(), cameras.end(), [&](const Camera* c) {
            return c->isActiveAndEnabled() && c->frustum().Intersects(r.bounds());
        });
    }

    std::shared_ptr<Mesh> cube = Mesh::Box(Vector3(1.0f));
    std::shared_ptr<Material> material = std::make_shared<Material>(Colors::white);
};

// A long random run against the plain answer: cameras driving and turning, renderers moving a
// little and far, alone and with their parents, switched off and on, destroyed and made, given bigger
// meshes and reshaped ones; after every frame each renderer is visible exactly when its box meets a
// view, and its entries and exits match.
TEST_F(CullGridTest, EveryRendererIsSeenExactlyWhenItsBoxMeetsAView) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    auto spread = [&](float lo, float hi) { return lo + (hi - lo) * unit(rng); };
    std::vector<Camera*> cameras = {&MakeCamera(Vector3(0, 3, 0), Vector3(10, 0, 0)),
                                    &MakeCamera(Vector3(40, 5, 100), Vector3(0, 200, 0))};
    std::vector<GameObject*> groups;
    for (int g = 0; g < 12; ++g) {
        groups.push_back(GameObject::Create("Group"));
        groups.back()->transform().SetPosition(Vector3(spread(-60, 60), 0, spread(-100, 500)));
    }
    std::vector<Handle<MeshRenderer>> renderers;
    auto make = [&] {
        Transform* parent = unit(rng) < 0.5f ? &groups[rng() % groups.size()]->transform() : nullptr;
        MeshRenderer& r = MakeRenderer(Vector3(spread(-90, 90), spread(-2, 6), spread(-150, 600)), parent);
        if (unit(rng) < 0.1f)
            r.transform().SetLocalScale(Vector3(spread(15, 60), 1, spread(15, 60)));  // loose
        renderers.emplace_back(&r);
    };
    for (int i = 0; i < 500; ++i) make();
    auto bigger = std::shared_ptr<Mesh>(Mesh::Box(Vector3(30.0f, 1.0f, 30.0f)));
    auto reshaped = std::shared_ptr<Mesh>(Mesh::Box(Vector3(1.0f)));

    for (int frame = 0; frame < 400; ++frame) {
        cameras[0]->transform().Translate(Vector3(0, 0, 1.5f), Space::World);
        cameras[1]->transform().Rotate(Vector3(0, 3, 0));
        if (frame == 150) cameras[1]->setEnabled(false);
        if (frame == 250) cameras[1]->setEnabled(true);
        for (int n = 0; n < 40; ++n) {
            MeshRenderer* r = renderers[rng() % renderers.size()].get();
            if (!r) continue;
            const float pick = unit(rng);
            Transform& t = r->transform();
            if (pick < 0.4f) {
                t.Translate(Vector3(spread(-1, 1), 0, spread(-1, 1)), Space::World);
            } else if (pick < 0.55f) {
                t.SetPosition(Vector3(spread(-90, 90), spread(-2, 6), spread(-150, 700)));
            } else if (pick < 0.65f) {
                r->setEnabled(!r->enabled());
            } else if (pick < 0.72f) {
                r->gameObject().SetActive(!r->gameObject().activeSelf());
            } else if (pick < 0.78f) {
                Object::Destroy(&r->gameObject());
                make();
            } else if (pick < 0.82f) {
                r->SetMesh(r->mesh == bigger ? cube : bigger);
            } else {
                t.Rotate(Vector3(0, spread(0, 90), 0));
            }
        }
        if (frame % 50 == 25) {
            groups[rng() % groups.size()]->transform().Translate(Vector3(0, 0, spread(-80, 80)),
                                                                 Space::World);
        }
        if (frame == 300) {
            // Reshaping a mesh in place reaches every renderer that draws it.
            reshaped->vertices = bigger->vertices;
            reshaped->indices = bigger->indices;
            reshaped->MarkModified();
            for (int i = 0; i < 50; ++i) {
                if (MeshRenderer* r = renderers[static_cast<std::size_t>(i)].get()) r->SetMesh(reshaped);
            }
            Frames(1);
            reshaped->vertices = cube->vertices;
            reshaped->indices = cube->indices;
            reshaped->MarkModified();
        }
        Frames(1);
        for (const Handle<MeshRenderer>& h : renderers) {
            const MeshRenderer* r = h.get();
            if (!r) continue;
            const bool expected = InSomeView(*r, cameras);
            ASSERT_EQ(r->isVisible(), expected)
                << "frame " << frame << " at " << r->bounds().center.x << ", " << r->bounds().center.z;
            ASSERT_EQ(r->gameObject().GetComponent<Tally>()->net, expected ? 1 : 0) << "frame " << frame;
        }
    }
}

// Renderers entering the view in one frame are told in address order, whatever columns they stand in.
TEST_F(CullGridTest, RenderersEnteringTogetherAreToldInAddressOrder) {
    Camera& cam = MakeCamera(Vector3(0, 2, -500), Vector3(0));
    std::vector<const MeshRenderer*> order;
    for (int i = 0; i < 60; ++i) {
        MeshRenderer& r = MakeRenderer(Vector3((i % 5) * 6.0f - 12.0f, 0, 10.0f + 7.0f * (i % 12)));
        r.gameObject().GetComponent<Tally>()->order = &order;
    }
    Frames(1);
    ASSERT_TRUE(order.empty());
    cam.transform().SetPosition(Vector3(0, 2, 0));
    Frames(1);
    ASSERT_GT(order.size(), 20u);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
}

// A renderer whose destroy was asked for in play is culled no more: neither counted nor told it left,
// even when its object goes out of view in the same frame.
TEST_F(CullGridTest, ARendererAboutToGoIsNeitherCountedNorToldItLeft) {
    MakeCamera(Vector3(0, 2, 0), Vector3(0));
    MeshRenderer& r = MakeRenderer(Vector3(0, 0, 10));
    MakeRenderer(Vector3(2, 0, 12));
    Tally& tally = *r.gameObject().GetComponent<Tally>();
    struct DestroyRendererAndLeave : Component {
        void Update() override {
            Object::Destroy(GetComponent<MeshRenderer>());
            transform().SetPosition(Vector3(0, 0, -50));
        }
    };
    Frames(1);
    ASSERT_EQ(tally.net, 1);
    ASSERT_EQ(system->stats().instances, 2);
    r.gameObject().AddComponent<DestroyRendererAndLeave>();
    GameLoop::RunFrame(kFrame);
    EXPECT_EQ(system->stats().instances, 1);
    EXPECT_EQ(tally.net, 1) << "a renderer on its way out is not reported";
    EXPECT_EQ(CullGrid::Renderers().size(), 1u);
}

// Where Classify is sure, Intersects agrees for every box inside: random views and boxes, many of them
// a hair from a plane.
TEST(FrustumClassifyTest, InsideAndOutsideHoldForEveryBoxWithin) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    auto spread = [&](float lo, float hi) { return lo + (hi - lo) * unit(rng); };
    int inside = 0, outside = 0;
    for (int view = 0; view < 200; ++view) {
        const Vector3 eye(spread(-100, 100), spread(0, 10), spread(-100, 5000));
        const Vector3 target = eye + Vector3(spread(-1, 1), spread(-0.3f, 0.3f), spread(0.2f, 1));
        const Matrix4x4 vp =
            glm::perspective(glm::radians(spread(30, 100)), spread(0.4f, 2), 0.3f, spread(50, 300)) *
            glm::lookAt(eye, target, Vector3(0, 1, 0));
        const Frustum f = Frustum::FromMatrix(vp);
        for (int box = 0; box < 200; ++box) {
            const Vector3 size(spread(0.1f, 30), spread(0.1f, 10), spread(0.1f, 30));
            const Bounds outer{eye + Vector3(spread(-150, 150), spread(-20, 20), spread(-150, 350)), size};
            const Frustum::Side side = f.Classify(outer);
            inside += side == Frustum::Side::Inside;
            outside += side == Frustum::Side::Outside;
            if (side == Frustum::Side::Across) continue;
            for (int k = 0; k < 20; ++k) {
                // Boxes inside the outer one, flat ones and points on its faces and corners among them.
                Vector3 lo, hi;
                for (int a = 0; a < 3; ++a) {
                    const float x = unit(rng) < 0.3f ? (unit(rng) < 0.5f ? 0.0f : 1.0f) : unit(rng);
                    const float y = unit(rng) < 0.5f ? x : std::max(x, unit(rng));
                    lo[a] = outer.min()[a] + x * 2 * outer.extents[a];
                    hi[a] = outer.min()[a] + y * 2 * outer.extents[a];
                }
                const Bounds inner = Bounds::FromMinMax(lo, hi);
                ASSERT_EQ(f.Intersects(inner), side == Frustum::Side::Inside) << view << " " << box;
            }
        }
    }
    EXPECT_GT(inside, 500);
    EXPECT_GT(outside, 500);
}

}  // namespace
}  // namespace lanehop::test
