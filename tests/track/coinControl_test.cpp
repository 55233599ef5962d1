/*
 * Tests a coin's life: its trigger box widens under the magnet, a touched coin flies to the
 * runner, and it is removed on arrival, at the end of the game or after leaving the view. No real
 * runner takes part; the tests raise PlayerController's events and set its static position
 * themselves. Coins listen to those events and also read a static magnet flag, so both setup and
 * teardown put that flag and the position back.
 */
#include "track/coinControl.h"

#include <memory>

#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "runner/PlayerController.h"
#include "support/CameraView.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

// Must differ from the magnet's size, or the tests could not tell a widened box from a restored
// one. The uneven sides also show up a swapped axis.
const Vector3 kCoinBox{1.0f, 1.0f, 0.5f};

class CoinControlTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        coinControl::isONMagetPower = false;
        PlayerController::thisPosition = Vector3(0.0f);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        coinControl::isONMagetPower = false;
        PlayerController::thisPosition = Vector3(0.0f);
    }
    // A coin as a block template makes it: box first, then the coin's own part.
    static coinControl& MakeCoin(const Vector3& at) {
        // Holds back the coin's first hooks until the object is complete, so it finds its box with
        // this size already set and records it as originalScale.
        World::BeginConstruction();
        GameObject* go = GameObject::Create("Coin");
        go->tag = "Coin";
        go->transform().SetPosition(at);
        auto& box = go->AddComponent<BoxCollider>();
        box.isTrigger = true;
        box.setSize(kCoinBox);
        auto& coin = go->AddComponent<coinControl>();
        World::EndConstruction();
        return coin;
    }
    // A coin without a box reports -1, which no real box size equals, so a missing box fails the
    // comparison instead of crashing the test.
    static Vector3 BoxSize(const coinControl& c) { return c.box ? c.box->size() : Vector3(-1.0f); }
    static void MagnetOn() { PlayerController::Raise(PlayerController::switchOnMagnetPower); }
    static void MagnetOff() { PlayerController::Raise(PlayerController::switchOFFMagnetPower); }
};

TEST_F(CoinControlTest, TheMagnetWidensEveryCoinAndItsEndRestoresTheAuthoredBox) {
    coinControl& a = MakeCoin({0, 1, 10});
    coinControl& b = MakeCoin({2, 1, 12});
    Frames(1);
    EXPECT_EQ(a.originalScale, kCoinBox);
    MagnetOn();
    EXPECT_TRUE(coinControl::isONMagetPower);
    EXPECT_EQ(BoxSize(a), coinControl::kMagnetBoxSize);
    EXPECT_EQ(BoxSize(b), coinControl::kMagnetBoxSize);
    MagnetOff();
    EXPECT_FALSE(coinControl::isONMagetPower);
    EXPECT_EQ(BoxSize(a), kCoinBox);
    EXPECT_EQ(BoxSize(b), kCoinBox);
}

TEST_F(CoinControlTest, ACoinMadeDuringTheMagnetStartsWideAndShrinksWhenItEnds) {
    // Sets the flag without raising the event, so the coin can learn of the magnet just from the
    // flag when it starts.
    coinControl::isONMagetPower = true;  // a block made while the magnet is on
    coinControl& late = MakeCoin({0, 1, 40});
    Frames(1);
    EXPECT_EQ(BoxSize(late), coinControl::kMagnetBoxSize);
    // The authored size must be stored before the box is widened, or the magnet's end would
    // restore the wide one.
    EXPECT_EQ(late.originalScale, kCoinBox);
    EXPECT_EQ(late.coinTrans.get(), &late.transform());
    MagnetOff();
    EXPECT_EQ(BoxSize(late), kCoinBox);
}

TEST_F(CoinControlTest, ATouchedCoinLosesItsBoxFliesAt80PerSecondAndGoesWithinFourOfTheRunner) {
    coinControl& coin = MakeCoin({0, 1, 20});
    Handle<GameObject> go(&coin.gameObject());
    Frames(1);
    MagnetOn();
    coin.MoveToPlayer();
    Frames(1);  // the box goes at the end of the frame
    EXPECT_FALSE(coin.box);
    EXPECT_EQ(coin.gameObject().GetComponent<BoxCollider>(), nullptr);
    // Switching the magnet off now neither stops the flight nor touches a box that is gone.
    MagnetOff();
    const Vector3 before = coin.transform().position();
    Frames(1);  // 1/30 s is one or two physics steps of 0.02 s
    // At 80 units a second a physics step of 0.02 s covers 1.6 units, and two cover 3.2.
    const float step = Vec3::Distance(before, coin.transform().position());
    EXPECT_TRUE(std::abs(step - 1.6f) < 1e-3f || std::abs(step - 3.2f) < 1e-3f) << step;
    EXPECT_TRUE(coin.moveToPlayer);
    // 30 frames allow about 80 units of flight, ample for a coin 20 away. The handle ends the
    // loop, as the coin reference is dead once its object goes.
    for (int i = 0; i < 30 && go; ++i) Frames(1);
    ASSERT_FALSE(go);
}

TEST_F(CoinControlTest, FlightAimsJustAheadOfTheRunnerAndStopsWhenCalledAway) {
    PlayerController::thisPosition = Vector3(0.0f, 1.0f, 0.0f);
    coinControl& coin = MakeCoin({0, 1, 4.5f});
    Frames(1);
    coin.MoveToPlayer();
    // One step of 1.6 brings it to z 2.9, nearer than 4 to the runner: gone in that step.
    Handle<GameObject> go(&coin.gameObject());
    Frames(1);
    EXPECT_FALSE(go);

    coinControl& far = MakeCoin({0, 1, 50});
    Handle<GameObject> farGo(&far.gameObject());
    Frames(1);
    far.MoveToPlayer();
    // Two frames hold at most four physics steps, or 6.4 units, so the coin is still far outside
    // the distance of 4 when it is called away.
    Frames(2);
    far.MoveCoinAway();
    const Vector3 held = far.transform().position();
    Frames(10);
    EXPECT_TRUE(farGo);
    EXPECT_EQ(far.transform().position(), held);
}

TEST_F(CoinControlTest, GameEndedRemovesEveryCoinAndADisabledCoinNoLongerListens) {
    coinControl& a = MakeCoin({0, 1, 10});
    coinControl& b = MakeCoin({0, 1, 12});
    Handle<GameObject> ga(&a.gameObject()), gb(&b.gameObject());
    Frames(1);
    // Switched off before either event is raised, so this coin must miss both: it keeps its
    // authored box and survives the end of the game.
    b.gameObject().SetActive(false);
    MagnetOn();
    EXPECT_EQ(BoxSize(b), kCoinBox);
    PlayerController::Raise(PlayerController::gameEnded);
    Frames(1);
    EXPECT_FALSE(ga);
    EXPECT_TRUE(gb);
}

// Adds a camera and something to draw, since a coin can leave the view just when it has a renderer
// that was seen.
class CoinVisibilityTest : public CoinControlTest {
protected:
    void SetUp() override {
        CoinControlTest::SetUp();
        camera = view.Install();  // at the origin, looking along +z
    }
    void TearDown() override {
        CoinControlTest::TearDown();
        view.Remove();
    }
    CameraView view;
    Camera* camera = nullptr;
    std::shared_ptr<Mesh> cube = Mesh::Box(Vector3(0.5f));
    std::shared_ptr<Material> material = std::make_shared<Material>(Colors::white);
};

TEST_F(CoinVisibilityTest, ACoinLeftBehindTheViewGoesOneSecondLater) {
    coinControl& coin = MakeCoin({0, 0, 20});
    coin.gameObject().AddComponent<MeshRenderer>(cube, material);
    Handle<GameObject> go(&coin.gameObject());
    // One second in view shows that a visible coin stays and that it has been seen before the
    // camera turns.
    Frames(30);
    ASSERT_TRUE(go);
    camera->transform().SetEulerAngles({0, 180, 0});  // the runner has passed it
    // This frame notices that the coin is out of view and starts its second. After 28 more it
    // still stands, and after 31 it is gone.
    Frames(1);
    Frames(28);
    EXPECT_TRUE(go);
    Frames(3);
    EXPECT_FALSE(go);
}

}  // namespace
}  // namespace lanehop::test
