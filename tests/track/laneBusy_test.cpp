// Lane markers: hidden, red while an obstacle passes, white again on the timer or a late exit.
#include "track/laneBusy.h"

#include <memory>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

// Two markers share one white material and stand 50 apart, so an obstacle at the first one cannot
// touch the second. Movers wait 500 away and are put inside the trigger box by setting their
// position; the next frame reports the contact.
class laneBusyTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Installed before any collider is created, and removed in TearDown only after the objects
        // are destroyed.
        PhysicsWorld::Install();
        shared = std::make_shared<Material>(Colors::white);
        marker = Marker(Vector3(0, 1, 0));
        other = Marker(Vector3(50, 1, 0));
        Frames(1);
    }
    void TearDown() override {
        World::DestroyAll();
        PhysicsWorld::Uninstall();
        EngineFixture::TearDown();
    }
    laneBusy* Marker(const Vector3& at) {
        GameObject* go = GameObject::Create("LaneMarker");
        go->transform().SetPosition(at);
        auto& box = go->AddComponent<BoxCollider>();
        box.isTrigger = true;
        box.setSize({2, 2, 2});
        go->AddComponent<MeshRenderer>(nullptr, shared);
        return &go->AddComponent<laneBusy>();
    }
    // A moving thing with the given tag, parked far away until it is moved in.
    GameObject* Mover(const char* tag) {
        GameObject* go = GameObject::Create(tag);
        go->tag = tag;
        go->transform().SetPosition(Vector3(0, 1, 500));
        go->AddComponent<BoxCollider>().setSize({1, 1, 1});
        // The markers carry no Rigidbody, so the moving side brings the one in each contact.
        go->AddComponent<Rigidbody>();
        return go;
    }
    static Color Colour(const laneBusy* m) { return m->GetComponent<MeshRenderer>()->material()->color; }
    std::shared_ptr<Material> shared;
    laneBusy* marker = nullptr;
    laneBusy* other = nullptr;
};

TEST_F(laneBusyTest, HidesItsRendererWhenEnabled) {
    EXPECT_FALSE(marker->GetComponent<MeshRenderer>()->enabled());
    EXPECT_FALSE(marker->IsBusy);
}

TEST_F(laneBusyTest, AnObstacleMakesItBusyAndRedForEightTenthsOfASecond) {
    GameObject* car = Mover("MovingObstacle");
    // Moves the level clock on to about 0.33 s, so that the lastTime check below cannot pass on a
    // value left at zero.
    Frames(10);
    car->transform().SetPosition(Vector3(0, 1, 0));
    Frames(1);
    EXPECT_TRUE(marker->IsBusy);
    EXPECT_EQ(Colour(marker), Colors::red);
    EXPECT_EQ(Colour(other), Colors::white);  // its own material, not the shared one
    EXPECT_EQ(shared->color, Colors::white);
    EXPECT_NEAR(marker->lastTime, Time::timeSinceLevelLoad, 0.05f);
    Frames(22);  // about 0.73 s
    EXPECT_TRUE(marker->IsBusy);
    // 26 frames in all, about 0.87 s and past the 0.8 s limit. The car is still inside, so the
    // timer clears the marker without waiting for an exit.
    Frames(4);
    EXPECT_FALSE(marker->IsBusy);
    EXPECT_EQ(Colour(marker), Colors::white);
}

// The coin takes the same path into the same box as the car; only its tag differs.
TEST_F(laneBusyTest, OnlyObstacleTagsCount) {
    GameObject* coin = Mover("Coin");
    coin->transform().SetPosition(Vector3(0, 1, 0));
    Frames(1);
    EXPECT_FALSE(marker->IsBusy);
    EXPECT_EQ(Colour(marker), Colors::white);
}

TEST_F(laneBusyTest, ALateExitTurnsItWhiteAtOnceAnEarlyOneDoesNot) {
    GameObject* car = Mover("Obstacle");
    car->transform().SetPosition(Vector3(0, 1, 0));
    Frames(1);
    car->transform().SetPosition(Vector3(0, 1, 500));
    Frames(1);
    EXPECT_EQ(Colour(marker), Colors::red);  // left within 1 s: the timer decides

    car->transform().SetPosition(Vector3(0, 1, 0));
    Frames(1);
    // Stops the pending timer, which would otherwise turn the marker white after 0.8 s and hide
    // what the exit does.
    marker->CancelInvoke("ClearBusy");
    Frames(33);  // still inside after 1.1 s
    EXPECT_EQ(Colour(marker), Colors::red);
    car->transform().SetPosition(Vector3(0, 1, 500));
    // The exit comes more than 1 s after the entry, so it restores the colour itself, but it
    // leaves IsBusy alone.
    Frames(1);
    EXPECT_EQ(Colour(marker), Colors::white);
    EXPECT_TRUE(marker->IsBusy);  // only the timer clears the flag
}

}  // namespace
}  // namespace lanehop::test
