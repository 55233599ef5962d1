/*
 * Checks a trigger strip that starts a parked car, and the mover that drives it. MoveCar only
 * enables the AutoMoveAndRotate it points to, and only for a body tagged exactly "Player"; from
 * then on the mover shifts and turns its object every frame by its rates. The first tests walk a
 * body into the strip and watch the car, and the later ones run the mover alone against scaled,
 * real and paused time and in both spaces.
 */
#include "track/MoveCar.h"

#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/EngineFixture.h"
#include "track/AutoMoveAndRotate.h"

namespace lanehop::test {
namespace {

class MoveCarTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PhysicsWorld::Install();
        Physics::ResetLayerCollisions();
    }
    // A parked car 30 ahead with its mover switched off, and the trigger strip in front of it.
    void BuildCar() {
        // The car's mover starts disabled, so any movement proves that the strip switched it on.
        // The strip spans z 9.5 to 10.5, well short of the car at 30.
        GameObject* car = GameObject::Create("Car");
        car->transform().SetPosition({0, 0, 30});
        car->transform().SetEulerAngles({0, 180, 0});  // facing the runner
        mover = &car->AddComponent<AutoMoveAndRotate>();
        mover->moveUnitsPerSecond = {0, 0, 8};
        mover->setEnabled(false);
        GameObject* strip = GameObject::Create("CarTrigger");
        strip->transform().SetPosition({0, 1, 10});
        auto& box = strip->AddComponent<BoxCollider>();
        box.setSize({6, 2, 1});
        box.isTrigger = true;
        strip->AddComponent<MoveCar>().moveScript = mover;
    }
    static CharacterController& Body(const std::string& tag, const Vector3& feet) {
        GameObject* go = GameObject::Create(tag);
        go->tag = tag;
        go->transform().SetPosition(feet);
        auto& cc = go->AddComponent<CharacterController>();
        cc.setCenter({0, 1, 0});
        return cc;
    }
    AutoMoveAndRotate* mover = nullptr;
};

TEST_F(MoveCarTest, OnlyABodyTaggedExactlyPlayerStartsTheCar) {
    // Unlike a match on part of the tag, "PlayerFoot" must not start the car.
    const struct {
        const char* tag;
        bool drives;
    } cases[] = {{"Player", true},
                 {"PlayerFoot", false},
                 {"player", false},
                 {"coinTrigger", false},
                 {"Obstacle", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        ResetEngine();
        PhysicsWorld::Install();
        BuildCar();
        // Shows that the car stands still by itself before anyone comes near.
        Frames(3);
        ASSERT_FALSE(mover->enabled());
        EXPECT_FLOAT_EQ(mover->transform().position().z, 30.0f);
        // Begins outside the strip, so the move to z = 10 is what causes the entry. BuildCar() has
        // set mover anew for this row, since the reset destroyed the one before.
        CharacterController& body = Body(c.tag, {0, 0, 5});
        Frames(1);
        body.Move({0, 0, 5});  // into the strip
        Frames(1);
        EXPECT_EQ(mover->enabled(), c.drives);
        Frames(30);
        // Its own +z is the world's -z: it drives toward the runner.
        EXPECT_NEAR(mover->transform().position().z, c.drives ? 30.0f - 8.0f : 30.0f, 0.3f);
    }
}

TEST_F(MoveCarTest, MissingMoverIsSkipped) {
    BuildCar();
    GameObject::Find("CarTrigger")->GetComponent<MoveCar>()->moveScript = nullptr;
    // Placed right inside the strip, so the entry happens with no mover to enable. The car must
    // stay parked.
    Body("Player", {0, 0, 10});
    Frames(3);
    EXPECT_FALSE(mover->enabled());
}

class AutoMoveAndRotateTest : public EngineFixture {};

TEST_F(AutoMoveAndRotateTest, RatesRunOnGameTimeUnlessToldToIgnoreTheTimeScale) {
    // Thirty frames are one second of real time. At half speed the game clock gains 0.5 s, so the
    // mover goes 3 units and the spinner turns 15 degrees; on real time they reach 6 and 30, even
    // while paused.
    const struct {
        const char* name;
        bool ignoreTimescale;
        float timeScale;
        float seconds;  // of its clock in one second of real time
    } cases[] = {{"game time", false, 1.0f, 1.0f},
                 {"game time at half speed", false, 0.5f, 0.5f},
                 {"game time paused", false, 0.0f, 0.0f},
                 {"real time at half speed", true, 0.5f, 1.0f},
                 {"real time paused", true, 0.0f, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        Time::timeScale = c.timeScale;
        GameObject* go = GameObject::Create("Mover");
        go->transform().SetEulerAngles({0, 90, 0});  // own +z is the world's +x
        auto& m = go->AddComponent<AutoMoveAndRotate>();
        m.moveUnitsPerSecond = {0, 0, 6};
        m.ignoreTimescale = c.ignoreTimescale;
        GameObject* spinner = GameObject::Create("Spinner");
        auto& s = spinner->AddComponent<AutoMoveAndRotate>();
        s.rotateDegreesPerSecond = {0, 30, 0};
        s.ignoreTimescale = c.ignoreTimescale;
        Frames(30);
        EXPECT_NEAR(go->transform().position().x, 6.0f * c.seconds, 1e-3f);
        // Nothing along the world's z shows that the rate follows the object's own axes when
        // moveSpace is left alone.
        EXPECT_NEAR(go->transform().position().z, 0.0f, 1e-4f);
        EXPECT_NEAR(spinner->transform().eulerAngles().y, 30.0f * c.seconds, 1e-2f);
    }
}

TEST_F(AutoMoveAndRotateTest, WorldSpaceIgnoresTheObjectsTurn) {
    GameObject* go = GameObject::Create("Mover");
    // The same turn and rate as in the test before, where the object went along x. In world space
    // the 6 units stay on z.
    go->transform().SetEulerAngles({0, 90, 0});
    auto& m = go->AddComponent<AutoMoveAndRotate>();
    m.moveUnitsPerSecond = {0, 0, 6};
    m.moveSpace = Space::World;
    Frames(30);
    EXPECT_NEAR(go->transform().position().z, 6.0f, 1e-3f);
    EXPECT_NEAR(go->transform().position().x, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace lanehop::test
