// Power-up markers count across blocks and scene loads: every sixth one places a power-up.
#include "track/RandomPowerUpSelect.h"

#include <string>
#include <vector>

#include "core/GameController.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

constexpr const char* kScene = "TestLayoutMarkers";
// Build is registered as a plain function pointer and is passed no count, so a test hands it over
// through this variable, which must be set before the load.
int markersPerLoad = 0;  // markers the next load of the test scene builds

class RandomPowerUpSelectTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The count is static and outlives scene loads, so a remainder from an earlier test would
        // shift which marker is the sixth.
        RandomPowerUpSelect::ObjectCount = 0;
        markersPerLoad = 0;
        SceneManager::Register(kScene, -1, &Build);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        RandomPowerUpSelect::ObjectCount = 0;
    }
    // Looks the prefab up before registering it, because Build runs on each load and the registry
    // may already hold it. Both prefabs carry the tag Magnet, whatever their name, and PowerUps()
    // finds the clones by that tag.
    static const Prefab* PowerUp(const std::string& name) {
        const std::string path = "TestLayout/PowerUps/" + name;
        if (const Prefab* p = PrefabRegistry::Find(path)) return p;
        return &PrefabRegistry::Register(path, [](GameObject& r) { r.tag = "Magnet"; });
    }
    // A run controller with two power-ups, and a block holding markersPerLoad markers 10 apart.
    static void Build() {
        auto& gc = GameObject::Create("GameController")->AddComponent<GameController>();
        gc.powerUps = {PowerUp("MagnetUp"), PowerUp("ShoesUp")};
        GameObject* block = GameObject::Create("Block");
        block->transform().SetPosition(Vector3(0, 0, 1000));
        // Local offsets add to the block's z of 1000, so marker 1 stands at (2, 1, 1010).
        for (int i = 0; i < markersPerLoad; ++i) {
            GameObject* m = GameObject::Create("Marker" + std::to_string(i), &block->transform());
            m->transform().SetLocalPosition(Vector3(2.0f, 1.0f, 10.0f * static_cast<float>(i)));
            m->AddComponent<RandomPowerUpSelect>();
        }
    }
    static std::vector<GameObject*> PowerUps() {
        std::vector<GameObject*> out;
        World::ForEachObject([&](GameObject& go) {
            // An object already marked for destruction can still be visited, so it is left out.
            if (!go.IsDestroying() && go.tag == "Magnet") out.push_back(&go);
        });
        return out;
    }
};

TEST_F(RandomPowerUpSelectTest, EverySixthMarkerGivesAPowerUpAndTheCountSurvivesASceneReload) {
    markersPerLoad = 4;
    SceneManager::LoadImmediately(kScene);
    Frames(1);
    EXPECT_EQ(RandomPowerUpSelect::ObjectCount, 4);
    EXPECT_TRUE(PowerUps().empty());

    SceneManager::LoadScene(kScene);  // a replay reloads the scene
    Frames(2);
    // The reload's markers count 5, 6, 1 and 2: the sixth places the power-up and puts the count
    // back to 0.
    EXPECT_EQ(RandomPowerUpSelect::ObjectCount, 2);
    std::vector<GameObject*> ups = PowerUps();
    ASSERT_EQ(ups.size(), 1u);
    // The second marker of this load was the sixth in all.
    EXPECT_EQ(ups[0]->transform().position(), Vector3(2.0f, 1.0f, 1010.0f));
    const std::string name = ups[0]->name;
    EXPECT_TRUE(name == "MagnetUp(Clone)" || name == "ShoesUp(Clone)") << name;

    markersPerLoad = 10;
    SceneManager::LoadScene(kScene);
    Frames(2);
    // From 2, the ten markers count 3, 4, 5, 6 and then 1 to 6, which ends on a reset.
    EXPECT_EQ(RandomPowerUpSelect::ObjectCount, 0);
    EXPECT_EQ(PowerUps().size(), 2u);  // the 4th and 10th markers of this load
}

TEST_F(RandomPowerUpSelectTest, AnUntakenPowerUpGoesAfterTwentySeconds) {
    RandomPowerUpSelect::ObjectCount = 5;
    markersPerLoad = 1;
    SceneManager::LoadImmediately(kScene);
    Frames(1);
    ASSERT_EQ(PowerUps().size(), 1u);
    Frames(19 * 30);
    EXPECT_EQ(PowerUps().size(), 1u);
    // So far 571 frames at 30 a second have passed, about 19.03 seconds; 31 more make 602, just
    // past 20.
    Frames(31);
    EXPECT_TRUE(PowerUps().empty());
}

TEST_F(RandomPowerUpSelectTest, BothPowerUpsAreDrawn) {
    int magnets = 0;
    const int draws = 60;
    for (int i = 0; i < draws; ++i) {
        RandomPowerUpSelect::ObjectCount = 5;
        markersPerLoad = 1;
        SceneManager::LoadImmediately(kScene);
        Frames(1);
        std::vector<GameObject*> ups = PowerUps();
        ASSERT_EQ(ups.size(), 1u);
        magnets += ups[0]->name == "MagnetUp(Clone)" ? 1 : 0;
    }
    // An even draw gives about 30 of 60. Bounds of 15 and 45 leave room for chance yet fail if one
    // power-up dominates.
    EXPECT_GT(magnets, draws / 4);
    EXPECT_LT(magnets, draws * 3 / 4);
}

TEST_F(RandomPowerUpSelectTest, WithoutARunControllerTheSixthMarkerStillResetsTheCount) {
    RandomPowerUpSelect::ObjectCount = 5;
    // There is no GameController here and so no list to draw from, yet the count still goes from 5
    // to 0.
    GameObject::Create("Marker")->AddComponent<RandomPowerUpSelect>();
    Frames(1);
    EXPECT_EQ(RandomPowerUpSelect::ObjectCount, 0);
    EXPECT_TRUE(PowerUps().empty());
}

}  // namespace
}  // namespace lanehop::test
