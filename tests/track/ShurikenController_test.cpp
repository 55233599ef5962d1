// The thrown projectile: flight, look-ahead breaking of barrels and pots, the debris that follows,
// the burst on obstacles and its clean-up.
#include "track/ShurikenController.h"

#include <memory>
#include <ostream>
#include <string>

#include "core/GameController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "runner/PlayerController.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

// Finds the template or registers it on first use. A later call with a known name returns the
// first template and ignores its build argument, so each name must stand for one builder.
const Prefab& Template(
    const std::string& name, Prefab::Builder build = [](GameObject&) {}) {
    if (const Prefab* p = PrefabRegistry::Find("Test/Shuriken/" + name)) return *p;
    return PrefabRegistry::Register("Test/Shuriken/" + name, std::move(build));
}

// A projectile as the scene builds it: a small solid box on a moving body.
const Prefab& ProjectileTemplate() {
    return Template("Projectile", [](GameObject& root) {
        root.AddComponent<Rigidbody>();
        root.AddComponent<BoxCollider>().setSize(Vector3(0.5f));
        root.AddComponent<ShurikenController>();
    });
}

// Gives each test a physics world, a run controller that holds the debris templates, and a runner
// at a known place. Throw and Box then set up one shot and its targets along the z axis.
class ShurikenControllerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PhysicsWorld::Install();
        PlayerController::thisPosition = Vector3(0.0f, 0.0f, 90.0f);
        gc = &GameObject::Create("GameController")->AddComponent<GameController>();
        gc->brokenBarrel = &Template("BarrelBits");
        gc->brokenPot = &Template("PotBits");
        gc->Projectile = &ProjectileTemplate();
        // The controller needs a frame to publish itself as GameController::Static, which the
        // assertion confirms before a test relies on it.
        Frames(1);
        ASSERT_EQ(GameController::Static, gc);
    }
    void TearDown() override {
        // The objects go first, while the physics world that their bodies and colliders belong to
        // is still installed.
        World::DestroyAll();
        PhysicsWorld::Uninstall();
        EngineFixture::TearDown();
        // These values are static and outlive the scene, so a break recorded here would otherwise
        // be seen by later tests.
        PlayerController::thisPosition = Vector3(0.0f);
        PlayerController::isBarrelBroken = PlayerController::isPotBroken = false;
        ShurikenController::brokenBarrrel = ShurikenController::brokenPot = Vector3(0.0f);
    }

    // Sets the speed after the clone exists but before a frame runs, so the whole flight uses it.
    // The returned reference is good only while the projectile lives; tests that outlast it keep a
    // Handle, which turns false on destruction.
    static ShurikenController& Throw(const Vector3& at, float speed) {
        GameObject* go = ProjectileTemplate().Instantiate(at, Quat::identity);
        auto* s = go->GetComponent<ShurikenController>();
        s->speed = speed;
        return *s;
    }
    // A unit box whose near face lies at nearZ.
    static GameObject& Box(const char* tag, const Vector3& centreXY, float nearZ, bool trigger = false) {
        GameObject* go = GameObject::Create(tag);
        go->tag = tag;
        // The collider keeps its default unit size, so its centre lies half a unit behind the near
        // face. The z of centreXY is not used.
        go->transform().SetPosition(Vector3(centreXY.x, centreXY.y, nearZ + 0.5f));
        go->AddComponent<BoxCollider>().isTrigger = trigger;
        return *go;
    }

    GameController* gc = nullptr;
};

TEST_F(ShurikenControllerTest, FliesStraightAheadSpinningAndGoesAfterTwoSecondsOfGameTime) {
    ShurikenController& s = Throw(Vector3(0.0f, 1.0f, 100.0f), 30.0f);
    Handle<GameObject> shot(&s.gameObject());
    Frames(1);
    EXPECT_EQ(s.rotationDirection, Vector3(0.0f, 0.0f, 60.0f));
    // A turn of 60 degrees leaves the up axis with a dot product of cos 60 = 0.5 against world up.
    EXPECT_NEAR(glm::dot(shot->transform().up(), Vec3::up), 0.5f, 1e-4f);  // 60 degrees a frame
    Frames(29);                                                            // one second
    ASSERT_TRUE(shot);
    const Transform& t = shot->transform();
    // 30 frames make one second, and at 30 units a second the shot goes from z 100 to 130.
    EXPECT_NEAR(t.position().z, 130.0f, 1e-3f);
    EXPECT_NEAR(t.position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(t.position().y, 1.0f, 1e-4f);
    // The spin is about z, the axis of flight, so forward stays put while up turns.
    EXPECT_NEAR(glm::length(t.forward() - Vec3::forward), 0.0f, 1e-4f);  // the spin keeps the course

    // Half speed game time: the last second takes two real ones.
    Time::timeScale = 0.5f;
    // At half speed 58 frames add 29/30 of a second, about 1.97 in all, so the shot is still
    // there. Six more bring it to about 2.07, past the limit.
    Frames(58);
    EXPECT_TRUE(shot);
    Frames(6);
    EXPECT_FALSE(shot);
    Time::timeScale = 1.0f;
}

// One row of the look-ahead table. The shot starts at z 100, so a face at 104.9 or 105.1 lies just
// inside or just outside a reach of 5.
struct BreakCase {
    const char* name;
    const char* tag;
    float nearZ;       // face of the target, the ray starting at z 100
    float speed;       // 0 keeps the ray where it was thrown
    bool breaksFirst;  // in the first frame of flight
    bool breaksAtAll;
};

// Found by googletest through the argument's type, so a failing case prints its name instead of
// its raw bytes.
void PrintTo(const BreakCase& c, std::ostream* os) {
    *os << c.name;
}

class ShurikenBreakTest : public ShurikenControllerTest, public ::testing::WithParamInterface<BreakCase> {};

TEST_P(ShurikenBreakTest, BreaksWhatItsLookAheadMeets) {
    const BreakCase& c = GetParam();
    // Target and shot share x 2 and y 1, so the ray along z meets the middle of the face.
    GameObject& target = Box(c.tag, Vector3(2.0f, 1.0f, 0.0f), c.nearZ);
    Handle<GameObject> targetH(&target);
    ShurikenController& s = Throw(Vector3(2.0f, 1.0f, 100.0f), c.speed);
    Handle<GameObject> shot(&s.gameObject());
    Frames(1);
    // A handle tests false once its object is destroyed, so !targetH reads as "broken".
    EXPECT_EQ(!targetH, c.breaksFirst);
    Frames(20);
    EXPECT_EQ(!targetH, c.breaksAtAll);
    EXPECT_EQ(!shot, c.breaksAtAll);  // the projectile goes with what it broke
}

// The flying case covers 1.5 / 30 = 0.05 units a frame, so a gap of 5.1 is still too wide in the
// first frame but drops below 5 within a few more. BigBarrel_2 shows that the tag is searched for
// the word, not compared whole. The names become part of the test names, so they must be unique
// and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    LookAhead, ShurikenBreakTest,
    ::testing::Values(BreakCase{"BarrelJustInReach", "Barrel", 104.9f, 0.0f, true, true},
                      BreakCase{"BarrelJustOutOfReachStanding", "Barrel", 105.1f, 0.0f, false, false},
                      BreakCase{"BarrelJustOutOfReachFlying", "Barrel", 105.1f, 1.5f, false, true},
                      BreakCase{"PotInReach", "Pots", 103.0f, 0.0f, true, true},
                      BreakCase{"TagContainingTheWord", "BigBarrel_2", 103.0f, 0.0f, true, true},
                      BreakCase{"CoinIsIgnored", "Coin", 103.0f, 0.0f, false, false},
                      BreakCase{"TagIsCaseSensitive", "barrel", 103.0f, 0.0f, false, false}),
    [](const ::testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

TEST_F(ShurikenControllerTest, BreakingRecordsThePlaceAndLeavesDebrisThereForOneSecond) {
    struct Case {
        const char* what;
        const char* tag;
        Vector3 debrisOffset;
    };
    // Barrel debris appears exactly where the barrel stood, pot debris 2 units above the pot's
    // place.
    const Case cases[] = {{"barrel", "Barrel", Vector3(0.0f)}, {"pot", "Pots", Vector3(0.0f, 2.0f, 0.0f)}};
    for (const Case& c : cases) {
        GameObject& target = Box(c.tag, Vector3(-2.0f, 0.5f, 0.0f), 103.0f);
        // Copied now, because the target is gone after the first frame.
        const Vector3 where = target.transform().position();
        Throw(Vector3(-2.0f, 0.5f, 100.0f), 30.0f);
        Frames(1);
        const bool pot = std::string(c.tag) == "Pots";
        const Vector3 recorded = pot ? ShurikenController::brokenPot : ShurikenController::brokenBarrrel;
        EXPECT_EQ(recorded, where) << c.what;
        GameObject* debris = pot ? gc->pot.get() : gc->barrel.get();
        ASSERT_NE(debris, nullptr) << c.what;
        EXPECT_NEAR(glm::length(debris->transform().position() - (where + c.debrisOffset)), 0.0f, 1e-4f)
            << c.what;
        Handle<GameObject> d(debris);
        // The debris appeared in the frame just run. After 28 more it is about 0.93 seconds old
        // and still there; after 32 it is past its second.
        Frames(28);
        EXPECT_TRUE(d) << c.what;
        Frames(4);
        EXPECT_FALSE(d) << c.what;
    }
}

TEST_F(ShurikenControllerTest, TwoProjectilesBreakTwoBarrelsEachWithItsOwnDebris) {
    // The faces are 20 and 12 units away, both beyond reach at first. At one unit a frame the
    // right barrel breaks after about 7 frames and the left after about 15, so the second break
    // comes while the first debris is still standing.
    GameObject& left = Box("Barrel", Vector3(-2.0f, 1.0f, 0.0f), 120.0f);
    GameObject& right = Box("Barrel", Vector3(2.0f, 1.0f, 0.0f), 112.0f);
    const Vector3 leftAt = left.transform().position();
    const Vector3 rightAt = right.transform().position();
    Throw(Vector3(-2.0f, 1.0f, 100.0f), 30.0f);
    Throw(Vector3(2.0f, 1.0f, 100.0f), 30.0f);
    int pieces = 0;
    bool atLeft = false, atRight = false;
    for (int f = 0; f < 20; ++f) {
        Frames(1);
        World::ForEachObject([&](GameObject& go) {
            if (go.IsDestroying() || go.name != "BarrelBits(Clone)") return;
            const Vector3 p = go.transform().position();
            // Remembers a match from any frame, so each barrel must have had debris at its own
            // place at some point.
            atLeft = atLeft || glm::length(p - leftAt) < 1e-4f;
            atRight = atRight || glm::length(p - rightAt) < 1e-4f;
        });
    }
    // Counted after 20 frames, less than the one second the debris lasts, so both pieces are still
    // present. A shared or replaced piece would give 1.
    World::ForEachObject([&](GameObject& go) { pieces += go.name == "BarrelBits(Clone)" ? 1 : 0; });
    EXPECT_TRUE(atLeft);
    EXPECT_TRUE(atRight);
    EXPECT_EQ(pieces, 2);
}

TEST_F(ShurikenControllerTest, ABarrelTheRunnerBrokeInTheSameFramePutsTheDebrisBeforeTheRunner) {
    GameObject& target = Box("Barrel", Vector3(0.0f, 1.0f, 0.0f), 103.0f);
    Handle<GameObject> targetH(&target);
    Throw(Vector3(0.0f, 1.0f, 100.0f), 0.0f);
    // Stands in for the runner's own hit. With this flag set the debris is placed from the
    // runner's position, z 90 plus 2, and not at the barrel's centre of z 103.5; the flag is then
    // cleared.
    PlayerController::isBarrelBroken = true;
    Frames(1);
    EXPECT_FALSE(targetH);
    ASSERT_TRUE(gc->barrel);
    EXPECT_NEAR(glm::length(gc->barrel->transform().position() - Vector3(0.0f, 0.0f, 92.0f)), 0.0f, 1e-4f);
    EXPECT_FALSE(PlayerController::isBarrelBroken);
}

TEST_F(ShurikenControllerTest, PassingThroughACoinDoesNothingAndDoesNotHideABarrelBehindIt) {
    // The coin spans z 99.6 to 100.6, so the ray starts inside it, and the barrel's face is 3
    // units on, within reach.
    GameObject& coin = Box("Coin", Vector3(0.0f, 1.0f, 0.0f), 99.6f, true);
    Handle<GameObject> coinH(&coin);
    GameObject& barrel = Box("Barrel", Vector3(0.0f, 1.0f, 0.0f), 103.0f);
    Handle<GameObject> barrelH(&barrel);
    ShurikenController& s = Throw(Vector3(0.0f, 1.0f, 100.0f), 0.0f);  // standing inside the coin
    Handle<GameObject> shot(&s.gameObject());
    Frames(1);
    EXPECT_TRUE(coinH);
    EXPECT_FALSE(barrelH);
    EXPECT_FALSE(shot);
}

TEST_F(ShurikenControllerTest, OneBarrelBreaksOnceWhenTwoProjectilesReachItInTheSameFrame) {
    // The face is 3 units from one shot and 2.5 from the other, so both could break it in this
    // frame. The second must not count a barrel that is already being destroyed.
    Handle<GameObject> barrel(&Box("Barrel", Vector3(0.0f, 1.0f, 0.0f), 103.0f));
    Handle<GameObject> first(&Throw(Vector3(0.0f, 1.0f, 100.0f), 0.0f).gameObject());
    Handle<GameObject> second(&Throw(Vector3(0.0f, 1.0f, 100.5f), 0.0f).gameObject());
    Frames(1);
    EXPECT_FALSE(barrel);
    // The two flags differ exactly when one shot is gone and the other remains.
    EXPECT_NE(!first, !second);  // one is spent, the other flies on
    int pieces = 0;
    World::ForEachObject([&](GameObject& go) { pieces += go.name == "BarrelBits(Clone)" ? 1 : 0; });
    EXPECT_EQ(pieces, 1);
}

TEST_F(ShurikenControllerTest, AnObstacleContactBurstsTheProjectile) {
    const Prefab& burst = Template("Burst");
    Handle<GameObject> wallH(&Box("Obstacle", Vector3(0.0f, 1.0f, 0.0f), 102.0f));
    ShurikenController& s = Throw(Vector3(0.0f, 1.0f, 100.0f), 30.0f);
    // Set on this clone, not on the shared template, so other tests' projectiles have no burst.
    s.particalEffect = &burst;
    Handle<GameObject> shot(&s.gameObject());
    Handle<GameObject> effect;
    float shotZ = 0.0f;
    for (int f = 0; f < 10 && !effect; ++f) {
        // Read before the frame runs, because the shot is gone by the time its burst is found.
        shotZ = shot ? shot->transform().position().z : shotZ;
        Frames(1);
        World::ForEachObject([&](GameObject& go) {
            if (go.name == "Burst(Clone)") effect = &go;
        });
    }
    ASSERT_TRUE(effect);
    EXPECT_FALSE(shot);
    EXPECT_TRUE(wallH);
    // Created where the projectile was when it struck, 2.5 back along the track.
    EXPECT_NEAR(effect->transform().position().z, shotZ - 2.5f, 1e-3f);
    EXPECT_EQ(effect->transform().rotation(), Quat::identity);
    // The burst lasts half a second, 15 frames: 14 leave it standing and 16 do not.
    Frames(14);
    EXPECT_TRUE(effect);
    Frames(2);
    EXPECT_FALSE(effect);
}

TEST_F(ShurikenControllerTest, LeavingEveryCameraDestroysItAtOnce) {
    RenderSettings::Reset();
    // A local that the game loop holds by address, so it must be removed before the test returns.
    // A fatal assertion in between would return early and skip that, so the checks here use
    // EXPECT.
    RenderSystem render;
    GameLoop::AddSystem(&render);
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform().SetPosition(Vector3(0.0f, 1.0f, 95.0f));
    Camera& cam = camGo->AddComponent<Camera>();
    // From z 95 the view ends at z 115. The shot is at 110 after 10 frames and at 118 after 18,
    // which is 0.6 seconds into its flight.
    cam.farClipPlane = 20.0f;
    ShurikenController& s = Throw(Vector3(0.0f, 1.0f, 100.0f), 30.0f);
    // The template has no renderer, and without one there is nothing for a camera to see or lose.
    s.gameObject().AddComponent<MeshRenderer>(Mesh::Box(Vector3(0.5f)), std::make_shared<Material>());
    Handle<GameObject> shot(&s.gameObject());
    Frames(10);  // 10 units on, still within the far plane
    EXPECT_TRUE(shot);
    Frames(8);  // beyond it: gone well before its two seconds
    EXPECT_FALSE(shot);
    World::DestroyAll();
    GameLoop::RemoveSystem(&render);
}

}  // namespace
}  // namespace lanehop::test
