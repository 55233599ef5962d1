// The start countdown: four pictures one punch cycle apart on game time, then the HUD and the run
// controller's obstacle schedule.
#include "track/CountDown.h"

#include <memory>
#include <string>

#include "core/GameController.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

// Each test starts with a running controller, a hidden HUD and four pictures, and makes its own
// countdown. The controller has a single power-up prefab that builds nothing, so placements can be
// counted without any scenery.
class CountDownTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* gcGo = GameObject::Create("GameController");
        gcGo->tag = "GameController";
        gc = &gcGo->AddComponent<GameController>();
        gc->currentWorld = Worlds::world4;
        gc->powerUps = {PowerUp()};
        hud = GameObject::Create("HUD");
        hud->SetActive(false);
        for (int k = 0; k < 4; ++k) {
            pictures.push_back(Texture::Solid(Color(0.25f * static_cast<float>(k), 0.0f, 0.0f, 1.0f)));
        }
        // Lets the controller start before a countdown looks for it.
        Frames(1);
    }
    // The time scale is process-wide and one test pauses it, so it is put back to 1 after the
    // objects are gone.
    void TearDown() override {
        World::DestroyAll();
        EngineFixture::TearDown();
        Time::timeScale = 1.0f;
    }
    // Registers the empty prefab on first use and hands back the registered one after that, so the
    // name is not registered twice.
    static const Prefab* PowerUp() {
        if (const Prefab* p = PrefabRegistry::Find("Test/CountDown/PowerUp")) return p;
        return &PrefabRegistry::Register("Test/CountDown/PowerUp", [](GameObject&) {});
    }
    // The countdown quad, built inactive under parent and shown when the test says.
    CountDown& MakeCountDown(int pictureCount, GameObject* parent = nullptr) {
        // Switched off before the countdown is added, so it cannot begin until its pictures and
        // HUD are set. pictureCount must not exceed 4, the number of pictures held.
        GameObject* go = GameObject::Create("CountDown", parent ? &parent->transform() : nullptr);
        go->SetActive(false);
        go->AddComponent<MeshRenderer>(Mesh::Quad(Vector2(1.0f)), sharedMaterial);
        CountDown& c = go->AddComponent<CountDown>();
        c.CountDownTextures.assign(pictures.begin(), pictures.begin() + pictureCount);
        c.hudParent = hud;
        return c;
    }
    static Texture* Shown(const CountDown& c) {
        const Material* m = c.gameObject().GetComponent<MeshRenderer>()->material();
        return m ? m->mainTexture.get() : nullptr;
    }
    // The counter stands at 1 when nothing has been placed, so 3 means two placements.
    int PowerUpsPlaced() const { return gc->newPowerUp - 1; }

    GameController* gc = nullptr;
    GameObject* hud = nullptr;
    std::vector<std::shared_ptr<Texture>> pictures;
    std::shared_ptr<Material> sharedMaterial = std::make_shared<Material>();
};

// At 30 frames a second the calls fall on running frames 1, 31, 61, 91 and 121. The first four
// each show a picture and the fifth hides the quad. The paused frames in between do not count.
TEST_F(CountDownTest, StepsThroughFourPicturesOnGameTimeThenStartsTheRun) {
    CountDown& c = MakeCountDown(4);
    Handle<GameObject> quad(&c.gameObject());
    c.gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(c.gameControllerScript.get(), gc);
    EXPECT_EQ(c.i, 1);
    EXPECT_EQ(Shown(c), pictures[0].get());
    EXPECT_EQ(c.transform().localScale(), Vector3(6.0f));
    EXPECT_EQ(sharedMaterial->mainTexture, nullptr);  // the quad draws with its own copy

    Time::timeScale = 0.0f;  // paused: the countdown waits
    Frames(60);
    EXPECT_EQ(c.i, 1);
    Time::timeScale = 1.0f;

    struct Step {
        int i;
        int picture;
        float scale;
    };
    // The last picture starts its punch from half the size of the others, 3 instead of 6.
    const Step steps[] = {{2, 1, 6.0f}, {3, 2, 6.0f}, {4, 3, 3.0f}};
    for (const Step& s : steps) {
        Frames(30);
        EXPECT_EQ(c.i, s.i);
        EXPECT_EQ(Shown(c), pictures[static_cast<std::size_t>(s.picture)].get()) << "step " << s.i;
        EXPECT_EQ(c.transform().localScale(), Vector3(s.scale)) << "step " << s.i;
    }
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_FALSE(gc->IsInvoking("GeneratePowerUps"));

    Frames(30);  // the fifth call hides the quad; it goes 0.1 s later
    ASSERT_TRUE(quad);
    EXPECT_EQ(c.i, 5);
    EXPECT_FALSE(c.gameObject().GetComponent<MeshRenderer>()->enabled());
    EXPECT_FALSE(hud->activeSelf());
    // Four frames are 0.133 s, just past the 0.1 s delay. The HUD and the schedule wait for the
    // quad to go, not for it to be hidden.
    Frames(4);
    EXPECT_FALSE(quad);
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_TRUE(gc->IsInvoking("GeneratePowerUps"));
    EXPECT_FALSE(gc->stopObsticalIns);
}

TEST_F(CountDownTest, ItsEndAfterTheRunStartDoublesTheBikeRoadRequests) {
    // Counts the placements in 1200 frames, which is 40 s. Cancelling first drops what an earlier
    // call left pending, such as its next request at 50 s, so the two measurements stay apart.
    const auto placedIn40s = [&](bool withCountDown) {
        gc->CancelInvoke();
        gc->newPowerUp = 1;
        gc->ON_GAME_Start();  // the run start's own call
        if (withCountDown) MakeCountDown(4).gameObject().SetActive(true);
        Frames(1200);
        return PowerUpsPlaced();
    };
    EXPECT_EQ(placedIn40s(false), 2);  // at 10 and 30
    // The countdown ends after about 4.1 s and adds a second schedule beside the first: 10, 14.1,
    // 30 and 34.1 make four.
    EXPECT_EQ(placedIn40s(true), 4);   // and again 4.1 s later each time
}

TEST_F(CountDownTest, EveryDisableShowsTheHudAndStartsTheScheduleAgain) {
    GameObject* panel = GameObject::Create("InRunScreen");
    CountDown& c = MakeCountDown(4, panel);
    c.gameObject().SetActive(true);
    Frames(2);
    // Set by hand so that the disable can be seen to clear it.
    gc->stopObsticalIns = true;
    panel->SetActive(false);  // gone early, with its parent
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_FALSE(gc->stopObsticalIns);
    EXPECT_EQ(gc->IsInvoking("GeneratePowerUps"), true);
    gc->CancelInvoke();
    hud->SetActive(false);
    // No frame runs between on and off, so the countdown has no time to step: the disable alone
    // must bring back the HUD and the schedule.
    panel->SetActive(true);
    panel->SetActive(false);
    EXPECT_TRUE(hud->activeSelf());
    EXPECT_TRUE(gc->IsInvoking("GeneratePowerUps"));
}

TEST_F(CountDownTest, AMissingPictureIsSkippedAndTheCountdownStillEnds) {
    CountDown& c = MakeCountDown(2);
    Handle<GameObject> quad(&c.gameObject());
    c.gameObject().SetActive(true);
    // Frame 1 shows the first picture and frame 31 the second.
    Frames(31);
    EXPECT_EQ(Shown(c), pictures[1].get());
    Frames(30);
    EXPECT_EQ(c.i, 3);
    EXPECT_EQ(Shown(c), pictures[1].get());  // no third picture: the last one stays
    // This makes 125 frames: the fourth call came at 91, the fifth at 121, and the quad goes 0.1 s
    // after that.
    Frames(64);
    EXPECT_FALSE(quad);
    EXPECT_TRUE(hud->activeSelf());
}

TEST_F(CountDownTest, WithoutATaggedControllerItUsesTheRunController) {
    // The tag is taken away before the countdown starts, because the controller is looked up at
    // its start.
    gc->gameObject().tag = "Untagged";
    CountDown& c = MakeCountDown(4);
    c.gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(c.gameControllerScript.get(), GameController::Static);
}

}  // namespace
}  // namespace lanehop::test
