/*
 * Checks that an object once seen by the camera and then lost from view is removed six seconds of
 * game time later, together with its children. Tests place the prop 20 ahead of a camera at the
 * origin and turn the camera around to lose it. isObjDestoy records that the prop has been seen;
 * it does not mean that it is being removed.
 */
#include "track/Destroyer.h"

#include <memory>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "support/CameraView.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

class DestroyerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        camera = view.Install();  // at the origin, looking along +z
    }
    void TearDown() override {
        EngineFixture::TearDown();
        view.Remove();
    }
    // A block with a prop carrying the Destroyer, a child of the prop and a sibling prop.
    void Build(const Vector3& propPosition) {
        block = GameObject::Create("Block");
        prop = GameObject::Create("Prop", &block->transform());
        prop->transform().SetPosition(propPosition);
        prop->AddComponent<MeshRenderer>(cube, material);
        destroyer = &prop->AddComponent<Destroyer>();
        child = GameObject::Create("Wheel", &prop->transform());
        sibling = GameObject::Create("Other", &block->transform());
        sibling->transform().SetPosition(propPosition);
        sibling->AddComponent<MeshRenderer>(cube, material);
    }
    void LookBack() { camera->transform().SetEulerAngles({0, 180, 0}); }
    // Rounds to the nearest frame, so a product like 5.9 * 30 falling just short of 177 does not
    // lose a frame.
    static void Seconds(double s) { Frames(static_cast<int>(s * 30.0 + 0.5)); }

    CameraView view;
    Camera* camera = nullptr;
    std::shared_ptr<Mesh> cube = Mesh::Box(Vector3(1.0f));
    std::shared_ptr<Material> material = std::make_shared<Material>(Colors::white);
    Handle<GameObject> block, prop, child, sibling;
    Handle<Destroyer> destroyer;
};

TEST_F(DestroyerTest, SeenThenLostGoesSixSecondsLaterWithItsChildrenAndNothingElse) {
    Build({0, 0, 20});
    Frames(1);
    ASSERT_TRUE(destroyer->isObjDestoy);
    Seconds(10);  // in view all along
    ASSERT_TRUE(prop);

    LookBack();
    // The camera's turn is noticed in this frame, and the six seconds count from here: 5.9 is just
    // before the end, 6.1 just after.
    Frames(1);
    Seconds(5.9);
    EXPECT_TRUE(prop);
    Seconds(0.2);
    EXPECT_FALSE(prop);
    EXPECT_FALSE(child);
    EXPECT_TRUE(block);
    EXPECT_TRUE(sibling);
}

TEST_F(DestroyerTest, NeverSeenIsNeverRemoved) {
    // Turned away before the prop exists, so there is no first frame in which it could be seen.
    LookBack();
    Build({0, 0, 20});
    Seconds(20);
    EXPECT_TRUE(prop);
    EXPECT_FALSE(destroyer->isObjDestoy);
}

TEST_F(DestroyerTest, TheDelayIsGameTime) {
    Time::timeScale = 0.5f;
    Build({0, 0, 20});
    Frames(1);
    LookBack();
    Frames(1);
    Seconds(11.8);  // 5.9 s of game time
    EXPECT_TRUE(prop);
    // Twelve frames at half speed add 0.2 s of game time, which makes 6.1 s.
    Seconds(0.4);
    EXPECT_FALSE(prop);
}

TEST_F(DestroyerTest, SeenAgainDuringTheDelayStillGoes) {
    Build({0, 0, 20});
    Frames(1);
    LookBack();
    Frames(1);
    Seconds(3);
    // Back in view 3 s into the delay. The removal is not called off, and 6.2 s after the loss the
    // prop is gone.
    camera->transform().SetEulerAngles({0, 0, 0});
    Seconds(3.2);
    EXPECT_FALSE(prop);
}

}  // namespace
}  // namespace lanehop::test
