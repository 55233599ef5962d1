// The run controller's spawn operations and its list block mode, with small test templates.
#include <string>
#include <vector>

#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "core/VexEvents.h"
#include "platform/store/PrefsStore.h"
#include "runner/PlayerController.h"
#include "support/EngineFixture.h"
#include "track/ShurikenController.h"
#include "track/groundDestroyer.h"

namespace lanehop::test {
namespace {

// Gives each test a fresh controller and a runner at z = 100, so expected places read as 100 plus
// an offset. The runner's position and the broken flags are static and the preferences are stored
// globally, so they are reset here to keep one test from leaking into the next.
class GameControllerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PrefsStore::ResetForTests();
        PlayerController::thisPosition = Vector3(0.0f, 1.0f, 100.0f);
        gc = &GameObject::Create("GameController")->AddComponent<GameController>();
        GameObject* runner = GameObject::Create("Runner");
        runner->transform().SetPosition(PlayerController::thisPosition);
        gc->playerTransform = &runner->transform();
        // One frame passes before the test body, so the fields a test sets are set after the
        // controller has been through its first frame.
        Frames(1);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        PrefsStore::ResetForTests();
        PlayerController::thisPosition = Vector3(0.0f);
        PlayerController::isBarrelBroken = PlayerController::isPotBroken = false;
    }
    // Returns a prefab with nothing but a groundDestroyer on it. A name that is already registered
    // is reused, so tests may ask for the same one repeatedly.
    static const Prefab* Template(const std::string& name) {
        if (const Prefab* p = PrefabRegistry::Find("Test/GC/" + name)) return p;
        return &PrefabRegistry::Register("Test/GC/" + name,
                                         [](GameObject& r) { r.AddComponent<groundDestroyer>(); });
    }
    static std::vector<GameObject*> Named(const std::string& prefix) {
        std::vector<GameObject*> out;
        World::ForEachObject([&](GameObject& go) {
            // Searching backwards from position 0 can only match at the start, which makes this a
            // prefix test. Objects already marked for destruction are skipped because they can
            // still be met in the world until it is carried out.
            if (!go.IsDestroying() && go.name.rfind(prefix, 0) == 0) out.push_back(&go);
        });
        return out;
    }
    GameController* gc = nullptr;
};

TEST_F(GameControllerTest, ProjectilesAreNamedCountedAndRefusedWhenPausedOrEmpty) {
    gc->Projectile = Template("Shot");
    gc->TotalProjectileCount = 2;
    int raised = 0;
    std::string sender;
    Connection link(VexEvents::VexActionCall, [&](std::string_view s, const EventArgs&) {
        ++raised;
        sender = s;
    });
    Time::timeScale = 0.0f;
    // With the time scale at 0 the call must do nothing: the count stays at 2 and no event is
    // raised.
    gc->GenerateWeapon();
    EXPECT_EQ(gc->TotalProjectileCount, 2);
    Time::timeScale = 1.0f;
    gc->GenerateWeapon();
    gc->GenerateWeapon();
    // The third call finds no projectile left and is refused, which is why the count stops at 0
    // and only two events are raised.
    gc->GenerateWeapon();
    EXPECT_EQ(gc->TotalProjectileCount, 0);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(sender, "projectileTween");
    // A projectile is named after the count before it is taken off, so the first shot is
    // Projectile2 and the second Projectile1.
    ASSERT_NE(GameObject::Find("Projectile2"), nullptr);
    ASSERT_NE(GameObject::Find("Projectile1"), nullptr);
    EXPECT_NEAR(GameObject::Find("Projectile2")->transform().position().z, 100.0f + gc->ProjectileOffset.z,
                1e-4f);
}

TEST_F(GameControllerTest, FlightCoinRowsGrowWithTheStoredLevelAndGoWithTheEvent) {
    // The third row is there to show that the last entry of the list is not drawn.
    gc->coins_FlyMode = {Template("FlyRowA"), Template("FlyRowB"), Template("NeverPicked")};
    // The level is stored before the call because it decides how many rows are made; level 3 gives
    // 14.
    PrefsStore::SetInt(PrefsKeys::FlyPowerIngame, 3);
    gc->GenerateCoins_FlyMode();
    ASSERT_EQ(gc->upCoins.size(), 14u);
    EXPECT_FLOAT_EQ(gc->upCoins.back()->transform().position().z, 100.0f + 1120.0f);
    EXPECT_FLOAT_EQ(gc->upCoins.front()->transform().position().y, 20.0f);
    EXPECT_TRUE(Named("NeverPicked").empty());
    // The handler is called directly, with no sender, so the test does not depend on the event
    // being wired up.
    gc->onDestoryUPCoinsCall(nullptr, EventArgs::Empty);
    Frames(1);
    EXPECT_TRUE(Named("FlyRow").empty());
}

TEST_F(GameControllerTest, DebrisGoesWhereTheBreakHappenedAndLastsOneSecond) {
    gc->brokenBarrel = Template("BarrelBits");
    gc->brokenPot = Template("PotBits");
    struct Case {
        const char* what;
        bool byRunner;
        bool pot;
        Vector3 expected;
    };
    ShurikenController::brokenBarrrel = Vector3(2.5f, 0.5f, 140.0f);
    ShurikenController::brokenPot = Vector3(-2.5f, 0.5f, 150.0f);
    // A break by the runner puts the debris 2 ahead of the runner at z = 100. A break by a
    // projectile uses the recorded place, and a pot's debris is raised by 2 there, from 0.5 to
    // 2.5.
    const Case cases[] = {
        {"barrel by the runner", true, false, {0.0f, 1.0f, 102.0f}},
        {"barrel by the projectile", false, false, {2.5f, 0.5f, 140.0f}},
        {"pot by the runner", true, true, {0.0f, 1.0f, 102.0f}},
        {"pot by the projectile", false, true, {-2.5f, 2.5f, 150.0f}},
    };
    for (const Case& c : cases) {
        if (c.pot) {
            // The flag tells the controller who broke the object. It has to be cleared by the
            // call, as checked below, or the next break by a projectile would be taken for the
            // runner's.
            PlayerController::isPotBroken = c.byRunner;
            gc->GenerateBrokenPots();
        } else {
            PlayerController::isBarrelBroken = c.byRunner;
            gc->GenerateBrokenBarrel();
        }
        GameObject* d = c.pot ? gc->pot.get() : gc->barrel.get();
        ASSERT_NE(d, nullptr) << c.what;
        const Vector3 p = d->transform().position();
        EXPECT_NEAR(glm::length(p - c.expected), 0.0f, 1e-4f) << c.what;
        EXPECT_FALSE(PlayerController::isBarrelBroken || PlayerController::isPotBroken) << c.what;
        // The handle turns false once its object is gone, so it can still be asked after the raw
        // pointer d has become stale.
        Handle<GameObject> h(d);
        Frames(32);
        EXPECT_FALSE(h) << c.what;
    }
}

TEST_F(GameControllerTest, ListModeDrawsFromTheBaseOrAlternateEntries) {
    gc->usePool = false;
    gc->distanceToStopWorlds = 1e9f;
    // Names count from 1 and entries from 0. Base worlds may draw entries 0 to 10, which are
    // ListBlock1 to 11, and alternate worlds entries 12 and 13, so ListBlock12 is expected from
    // neither.
    for (int i = 1; i <= 14; ++i) gc->World1.push_back(Template("ListBlock" + std::to_string(i)));
    auto made = [&](Worlds world) {
        gc->currentWorld = world;
        gc->CreateNewWay();
        return gc->CreatedObj->name;
    };
    std::vector<std::string> base, alternate;
    // Many draws are needed because the choice is random. If one more entry were equally likely to
    // be drawn, 200 tries would almost certainly show it.
    for (int i = 0; i < 200; ++i) {
        base.push_back(made(Worlds::world1));
        alternate.push_back(made(Worlds::world11));
    }
    for (const std::string& n : base) {
        // The conversion stops at the first character that is not a digit, so the "(Clone)" ending
        // does no harm.
        const int k = std::stoi(n.substr(std::string("ListBlock").size()));
        ASSERT_GE(k, 1);
        ASSERT_LE(k, 11) << n;  // entries 0..Count-4
    }
    for (const std::string& n : alternate)
        ASSERT_TRUE(n == "ListBlock13(Clone)" || n == "ListBlock14(Clone)") << n;
    EXPECT_EQ(gc->blocksCreated, 400);
}

TEST_F(GameControllerTest, AnEmptyListMovesTheLastBlockForward) {
    gc->usePool = false;
    gc->World2 = {Template("Desert1"), Template("Desert2"), Template("Desert3"), Template("Desert4")};
    gc->currentWorld = Worlds::world2;
    gc->NewWayDistance = 100.0f;
    gc->StartWorldOffset = 100.0f;
    // The block's place follows from these three values: slot 4 times 100, plus the offset of 100,
    // gives 500.
    gc->newWay_Index = 4;
    gc->CreateNewWay();
    GameObject* first = gc->CreatedObj.get();
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->transform().position().z, 500.0f);
    gc->World2.clear();
    gc->CreateNewWay();
    // With nothing left to copy, the last block itself is moved one slot on, from 500 to 600, so
    // the road still continues.
    EXPECT_EQ(gc->CreatedObj.get(), first);
    EXPECT_FLOAT_EQ(first->transform().position().z, 600.0f);
}

TEST_F(GameControllerTest, BikeRoadTimersStartTwiceWhenTheCountdownStartsThemAgain) {
    gc->currentWorld = Worlds::world4;
    gc->ON_GAME_Start();
    gc->ON_GAME_Start();
    EXPECT_TRUE(gc->IsInvoking("GenerateObstacles"));
    // A single end call must cancel the timers even though they were started twice.
    gc->ONGameEnd();
    EXPECT_FALSE(gc->IsInvoking("GenerateObstacles"));
    EXPECT_FALSE(gc->IsInvoking("GeneratePowerUps"));
    gc->currentWorld = Worlds::world1;
    gc->ON_GAME_Start();
    // The timers belong to world4, so the same start call in world1 must leave them off.
    EXPECT_FALSE(gc->IsInvoking("GenerateObstacles"));
    gc->ON_GAME_END();
    EXPECT_TRUE(gc->stopObsticalIns);
}

TEST_F(GameControllerTest, PowerUpsLandInALaneAtTheNewestSlot) {
    gc->powerUps = {Template("Magnet"), Template("Shoes")};
    gc->lastObjPosition = Vector3(0.0f, 0.0f, 450.0f);
    // No frame passes between the calls and the checks, so each power-up is still where it was
    // put.
    for (int i = 0; i < 30; ++i) gc->GeneratePowerUps();
    int n = 0;
    World::ForEachObject([&](GameObject& go) {
        if (go.name.rfind("powerUp", 0) != 0) return;
        ++n;
        const Vector3 p = go.transform().position();
        // Exact comparison works here because x has to be one of the lane values taken over
        // unchanged.
        EXPECT_TRUE(p.x == gc->lanePositions[0] || p.x == gc->lanePositions[1] ||
                    p.x == gc->lanePositions[2]);
        EXPECT_FLOAT_EQ(p.y, 1.0f);
        EXPECT_FLOAT_EQ(p.z, 450.0f);
    });
    EXPECT_EQ(n, 30);
    // The counter begins at 1, so 30 power-ups leave it at 31.
    EXPECT_EQ(gc->newPowerUp, 31);
}

}  // namespace
}  // namespace lanehop::test
