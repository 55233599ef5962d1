/*
 * Runs scene switches and template spawning on small scenes registered for each test. A builder
 * lambda makes a scene's objects anew on a reload, so state held in an object goes with the old
 * scene, while statics and objects marked persistent carry over. LoadImmediately puts a scene in
 * place at once; LoadScene and LoadSceneAsync need frames to pass before the active scene changes.
 * The last test drives the template registry and the object pool instead.
 */
#include <string>

#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

class Counter : public Component {
public:
    static inline int classWide = 0;  // survives reloads, like the game's class-wide values
    int perInstance = 0;              // rebuilt from scene data
    void Start() override {
        ++classWide;
        ++perInstance;
    }
};

class SceneTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A static outlives the test that changed it, so it is zeroed here, before a scene can
        // start a Counter.
        Counter::classWide = 0;
        SceneManager::Register("TestMenu", 100, [] {
            GameObject* go = GameObject::Create("Counter");
            go->AddComponent<Counter>().perInstance = 10;
        });
        SceneManager::Register("TestTrack", 101, [] { GameObject::Create("Track"); });
    }
};

TEST_F(SceneTest, ReloadRebuildsComponentsWhileClassWideValuesSurvive) {
    SceneManager::LoadImmediately("TestMenu");
    Frames(1);
    Handle<Counter> first(GameObject::Find("Counter")->GetComponent<Counter>());
    first->perInstance = 99;
    SceneManager::LoadScene("TestMenu");
    EXPECT_TRUE(first);  // the switch waits for the end of the frame
    Frames(1);
    EXPECT_FALSE(first);
    Frames(1);
    Counter* again = GameObject::Find("Counter")->GetComponent<Counter>();
    // The builder sets 10 and Start adds 1, so the 99 written in play is gone. The static rose
    // once for each of the two copies. The second frame above lets the new copy's Start run.
    EXPECT_EQ(again->perInstance, 11);
    EXPECT_EQ(Counter::classWide, 2);
}

TEST_F(SceneTest, LoadByIndexKeepsPersistentObjectsAndResetsLevelTime) {
    SceneManager::LoadImmediately(100);
    GameObject* keeper = GameObject::Create("AdManager");
    DontDestroyOnLoad(*keeper);
    Frames(30);
    EXPECT_NEAR(Time::timeSinceLevelLoad, 1.0f, 1e-4);
    SceneManager::LoadScene(101);
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "TestTrack");
    EXPECT_NE(GameObject::Find("AdManager"), nullptr);
    EXPECT_EQ(GameObject::Find("Counter"), nullptr);
    EXPECT_NE(GameObject::Find("Track"), nullptr);
    // One frame of about 0.033 s fits under the limit; the full second spent in the old scene
    // would not.
    EXPECT_LT(Time::timeSinceLevelLoad, 0.05f);
}

TEST_F(SceneTest, AsyncLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    SceneManager::LoadImmediately("TestMenu");
    EXPECT_FALSE(SceneManager::LoadInProgress());
    auto op = SceneManager::LoadSceneAsync("TestTrack");
    // Cleared before the first frame, so the load cannot finish by itself: progress may rise but
    // not fall, and it stops at 0.9 with the old scene still active.
    op->allowSceneActivation = false;
    EXPECT_TRUE(SceneManager::LoadInProgress());
    float last = 0.0f;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        EXPECT_GE(op->progress(), last);
        last = op->progress();
    }
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "TestMenu");
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(SceneManager::LoadInProgress());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "TestTrack");
}

TEST_F(SceneTest, UnknownSceneIsLoggedAndIgnored) {
    SceneManager::LoadImmediately("TestMenu");
    const long before = Debug::LineCount();
    SceneManager::LoadScene("Nowhere");
    Frames(1);
    EXPECT_EQ(Debug::LineCount(), before + 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "TestMenu");
}

TEST_F(SceneTest, ResourcesAndPoolSpawnByTemplateName) {
    PrefabRegistry::Register("Test/Blocks/TBlock1", [](GameObject& r) { r.tag = "Way"; });
    PrefabRegistry::Register("Test/Blocks/TBlock2", [](GameObject& r) { r.tag = "Way"; });
    PrefabRegistry::Register("Test/Pools/TWorld1", [](GameObject& r) {
        auto& pool = r.AddComponent<ObjectPool>();
        pool.poolName = "TWorld1";
        std::vector<const Prefab*> blocks;
        // The blocks are looked up when this builder runs, so they have to be registered by then.
        // Each is listed with a count of 2, and those copies are ready as soon as Instantiate
        // returns, with no frame in between.
        Resources::LoadAll("Test/Blocks", blocks);
        for (const Prefab* p : blocks) pool.items.push_back({p, 2});
    });
    std::vector<const Prefab*> all;
    Resources::LoadAll("Test/Blocks", all);
    ASSERT_EQ(all.size(), 2u);
    const Prefab* setup = Resources::Load("Test/Pools/TWorld1");
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(Resources::Load("Test/Pools/Nothing"), nullptr);
    setup->Instantiate();
    ObjectPool* pool = ObjectPool::Find("TWorld1");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->ReadyCount("TBlock2"), 2);
    GameObject* b = pool->Spawn("TBlock2", Vector3(0, 0, 256), Quat::Euler(0, 180, 0));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->name, "TBlock2(Clone)");
    EXPECT_TRUE(b->activeInHierarchy());
    EXPECT_EQ(b->transform().parent(), nullptr);
    EXPECT_FLOAT_EQ(b->transform().position().z, 256.0f);
    // One of the two copies is out. The next TBlock2 spawn empties the shelf, and the one after it
    // finds none left.
    EXPECT_EQ(pool->ReadyCount("TBlock2"), 1);
    EXPECT_EQ(pool->Spawn("Missing", Vec3::zero, Quat::identity), nullptr);
    // An empty shelf makes a fresh copy rather than failing.
    pool->Spawn("TBlock2", Vec3::zero, Quat::identity);
    EXPECT_NE(pool->Spawn("TBlock2", Vec3::zero, Quat::identity), nullptr);
}

}  // namespace
}  // namespace lanehop::test
