/*
 * Puts moving props into small scenes, runs a set number of frames and compares where they end up.
 * The parameterised cases call OnBecameVisible by hand, while the PropViewTest scenes hold a real
 * camera and a mesh on each prop, so the visibility passes drive the same behaviours. Thirty
 * frames make one second, so expected distances read as metres per second times the time scale. A
 * visibility pass comes after the Update of its frame, so a change of view affects movement from
 * the next frame on.
 */
#include <memory>
#include <string>

#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "support/CameraView.h"
#include "support/EngineFixture.h"
#include "track/ObstacleMoving.h"
#include "track/ObstacleMoving_Cart.h"
#include "track/RocketMoving.h"
#include "track/WheelsRotating.h"

namespace lanehop::test {
namespace {

enum class Prop { Obstacle, Cart, Rocket };

// Blocks are placed turned half a turn, so a prop's local -z points along the world's +z.
GameObject& TurnedBlock() {
    GameObject* block = GameObject::Create("Block");
    block->transform().SetEulerAngles({0, 180, 0});
    return *block;
}

// Returns the base type, so the parameterised test can call OnBecameVisible without knowing which
// behaviour it got.
Component& AddProp(GameObject& go, Prop kind) {
    switch (kind) {
        case Prop::Obstacle:
            return go.AddComponent<ObstacleMoving>();
        case Prop::Cart:
            return go.AddComponent<ObstacleMoving_Cart>();
        case Prop::Rocket:
            return go.AddComponent<RocketMoving>();
    }
    // The switch returns for each enumerator; this covers a value outside them, so control cannot
    // run off the end without a result.
    return go.AddComponent<ObstacleMoving>();
}

struct MotionCase {
    const char* name;
    Prop kind;
    bool seen;  // a camera saw it before the frames ran
    float timeScale;
    float worldMetres;  // along world +z in one second of real time
};

class PropMotionTest : public EngineFixture, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(PropMotionTest, MovesAlongItsOwnBackAtItsRateOfGameTime) {
    const MotionCase& c = GetParam();
    Time::timeScale = c.timeScale;
    GameObject* prop = GameObject::Create("Prop", &TurnedBlock().transform());
    // The parent's half turn about y negates both x and z. The sideways 1 is there so that a move
    // along the wrong axis, or in world instead of local space, shows in the checks.
    prop->transform().SetLocalPosition({1, 0, 30});  // world (-1, 0, -30)
    Component& mover = AddProp(*prop, c.kind);
    // Called before the first frame, so all 30 frames count. With a camera the call would come
    // only after the first Update, and one step would be missing.
    if (c.seen) mover.OnBecameVisible();
    Frames(30);
    const Vector3 p = prop->transform().position();
    // For ObstacleHalfTime this is 10 m/s * 0.5 * 1 s = 5 m, so the prop goes from z -30 to -25.
    EXPECT_NEAR(p.z, -30.0f + c.worldMetres, 1e-3f);
    EXPECT_NEAR(p.x, -1.0f, 1e-4f);
    EXPECT_NEAR(p.y, 0.0f, 1e-4f);
}

// At full speed the rates are 10, 20 and 5 metres a second for obstacle, cart and rocket. The
// obstacle needs no camera to move, the other two do, and a time scale of 0 holds even a rocket
// that has been seen.
INSTANTIATE_TEST_SUITE_P(Props, PropMotionTest,
                         ::testing::Values(MotionCase{"ObstacleUnseen", Prop::Obstacle, false, 1.0f, 10.0f},
                                           MotionCase{"ObstacleSeen", Prop::Obstacle, true, 1.0f, 10.0f},
                                           MotionCase{"ObstacleHalfTime", Prop::Obstacle, false, 0.5f, 5.0f},
                                           MotionCase{"CartUnseen", Prop::Cart, false, 1.0f, 0.0f},
                                           MotionCase{"CartSeen", Prop::Cart, true, 1.0f, 20.0f},
                                           MotionCase{"CartSeenHalfTime", Prop::Cart, true, 0.5f, 10.0f},
                                           MotionCase{"RocketUnseen", Prop::Rocket, false, 1.0f, 0.0f},
                                           MotionCase{"RocketSeen", Prop::Rocket, true, 1.0f, 5.0f},
                                           MotionCase{"RocketPaused", Prop::Rocket, true, 0.0f, 0.0f}),
                         [](const ::testing::TestParamInfo<MotionCase>& info) {
                             // GoogleTest builds the test name from this, so each name must be
                             // unique and made of letters and digits, without spaces.
                             return std::string(info.param.name);
                         });

class WheelsRotatingTest : public EngineFixture {};

TEST_F(WheelsRotatingTest, TurnsAboutItsOwnZAt500DegreesPerSecondOfGameTime) {
    const struct {
        // Three frames are 0.1 s, so full speed gives 500 * 0.1 = 50 degrees and half time 25.
        float timeScale;
        float degrees;  // after 3 frames of 1/30 s
    } cases[] = {{1.0f, 50.0f}, {0.5f, 25.0f}, {0.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeScale);
        // Each case starts from an empty scene. The time scale is set after the reset, so it holds
        // whatever the reset does to it.
        ResetEngine();
        Time::timeScale = c.timeScale;
        GameObject* wheel = GameObject::Create("Wheel", &TurnedBlock().transform());
        wheel->transform().SetLocalEulerAngles({0, 90, 0});  // an axle across the lane
        wheel->AddComponent<WheelsRotating>();
        Frames(3);
        // The spin is the right-hand factor, so it turns about the wheel's own z after the 90
        // degree yaw. Swapping the factors would describe a turn about the parent's z instead.
        const Quaternion expected = Quat::Euler(0, 90, 0) * Quat::Euler(0, 0, c.degrees);
        EXPECT_LT(Quat::Angle(wheel->transform().localRotation(), expected), 0.01f);
    }
}

// Scenes with a real camera: the props hear the render system's visibility passes.
class PropViewTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        camera = view.Install();  // at the origin, looking along +z
    }
    void TearDown() override {
        EngineFixture::TearDown();
        view.Remove();
    }
    GameObject& Prop(const Vector3& worldPosition) {
        GameObject* go = GameObject::Create("Prop", &TurnedBlock().transform());
        // Set in world space after parenting, so the turned block decides only which way the prop
        // faces and not where it stands.
        go->transform().SetPosition(worldPosition);
        go->AddComponent<MeshRenderer>(cube, material);
        return *go;
    }
    // Turns the camera in place, so props at +z leave the view without being moved themselves.
    void LookBack() { camera->transform().SetEulerAngles({0, 180, 0}); }
    void LookAhead() { camera->transform().SetEulerAngles({0, 0, 0}); }

    CameraView view;
    Camera* camera = nullptr;
    std::shared_ptr<Mesh> cube = Mesh::Box(Vector3(1.0f));
    std::shared_ptr<Material> material = std::make_shared<Material>(Colors::white);
};

TEST_F(PropViewTest, CartOffScreenWaitsUntilFirstSeenThenKeepsRolling) {
    LookBack();
    GameObject& cart = Prop({0, 0, 40});
    auto& mover = cart.AddComponent<ObstacleMoving_Cart>();
    Frames(30);
    EXPECT_FLOAT_EQ(cart.transform().position().z, 40.0f);
    EXPECT_FALSE(mover.isVisible);

    LookAhead();
    Frames(1);  // seen at the end of this frame
    EXPECT_TRUE(mover.isVisible);
    Frames(30);
    // The frame that first saw the cart adds nothing, because its Update had already run; the 20 m
    // come from the 30 frames after it.
    EXPECT_NEAR(cart.transform().position().z, 40.0f + 20.0f, 1e-3f);

    LookBack();  // out of every view: the cart does not stop
    Frames(30);
    EXPECT_TRUE(mover.isVisible);
    // Another 20 m out of view, 40 in all. Leaving the view does not clear isVisible on the cart.
    EXPECT_NEAR(cart.transform().position().z, 40.0f + 40.0f, 1e-3f);
}

TEST_F(PropViewTest, RocketStopsOutOfViewAndGoesOnWhenSeenAgain) {
    GameObject& rocket = Prop({0, 0, 40});
    auto& mover = rocket.AddComponent<RocketMoving>();
    Frames(1);  // seen at the end of the first frame, after its Update
    ASSERT_TRUE(mover.isMoving);
    Frames(30);
    EXPECT_NEAR(rocket.transform().position().z, 45.0f, 1e-3f);

    LookBack();
    Frames(1);  // still moved in this frame's Update, stopped by its visibility pass
    EXPECT_FALSE(mover.isMoving);
    // Read after the frame in which the rocket still took a step, so that step is not counted as
    // movement while stopped.
    const float stoppedAt = rocket.transform().position().z;
    Frames(30);
    EXPECT_FLOAT_EQ(rocket.transform().position().z, stoppedAt);

    LookAhead();
    // Only gets the rocket seen again. Its Update ran before the pass, so the 5 m belong to the
    // next 30 frames.
    Frames(1);
    Frames(30);
    EXPECT_NEAR(rocket.transform().position().z, stoppedAt + 5.0f, 1e-3f);
}

TEST_F(PropViewTest, ObstacleAndWheelsTrackTheirVisibilityButMoveRegardless) {
    GameObject& obstacle = Prop({0, 0, 40});
    auto& moving = obstacle.AddComponent<ObstacleMoving>();
    auto& wheels = obstacle.AddComponent<WheelsRotating>();
    Frames(1);
    EXPECT_TRUE(moving.isVisible);
    EXPECT_TRUE(wheels.isVisible);
    LookBack();
    Frames(1);
    EXPECT_FALSE(moving.isVisible);
    EXPECT_FALSE(wheels.isVisible);
    // Read once the obstacle is already out of view, so the 10 m that follow are all travelled
    // unseen.
    const float z = obstacle.transform().position().z;
    Frames(30);
    EXPECT_NEAR(obstacle.transform().position().z, z + 10.0f, 1e-3f);
}

}  // namespace
}  // namespace lanehop::test
