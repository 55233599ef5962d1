// The track's recycled copies: an obstacle group, a coin row, a barrel and a projectile used a second
// time behave as fresh ones, and a long run of the block chain stops building.
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/BlockFurnishing.h"
#include "content/ObstacleCatalogue.h"
#include "content/PickupContent.h"
#include "content/TrackContent.h"
#include "platform/engine/Recycler.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"
#include "support/CameraView.h"
#include "support/GameSceneFixture.h"
#include "track/ObjectContainer.h"
#include "track/ObjectGroupCreator.h"
#include "track/ShurikenController.h"
#include "track/coinControl.h"

namespace lanehop::test {
namespace {

// Shared steps for tests that use one copy twice. A test changes or moves a copy, retires it and
// instantiates the same template again; the pointer that comes back must equal the old one, which
// proves that the second use got the recycled object and not a new one. Only then do checks on its
// state say something about recycling.
class RecycledTrackTest : public GameSceneFixture {
protected:
    // Waits out the frames a retired copy rests before it goes out again.
    static void Retire(GameObject& copy) {
        // With recycling on, the pointer may still be compared afterwards, since the same object
        // comes back. With recycling switched off, the caller must not use the copy again after
        // this.
        Object::Destroy(&copy);
        Frames(3);
    }
    static const Prefab& Load(const char* path) {
        const Prefab* p = Resources::Load(path);
        EXPECT_NE(p, nullptr) << path;
        // The tests' pointer comparisons rest on this: a template not marked as recycled need not
        // hand back the same object.
        EXPECT_TRUE(p->recycled()) << path;
        return *p;
    }
};

// One child of a group. The defaulted comparison is exact, floats included, so two layouts match
// only if the same draws lead to identical positions, with no tolerance.
struct Placed {
    std::string name;
    Vector3 at;
    bool operator==(const Placed&) const = default;
};

// A randomized group of three rows over the real obstacle catalogue.
class RecycledGroupTest : public RecycledTrackTest {
protected:
    // The groups need the catalogue and the three lane values in place, so the container gets a
    // frame of its own before a test creates the first group.
    void SetUp() override {
        RecycledTrackTest::SetUp();
        auto& c = GameObject::Create("ObjectContainer")->AddComponent<ObjectContainer>();
        ObstacleCatalogue::Load(c.AllObjects);
        c.lanePositions = Vector3(-2.5f, 0.0f, 2.5f);
        Frames(1);
    }
    // Registers the template on the first call and finds it by name on later ones, so the loop
    // over seeds keeps using one template and its parked copy.
    static const Prefab& Group() {
        if (const Prefab* p = PrefabRegistry::Find("TestRecycled/Group")) return *p;
        const Prefab& p = PrefabRegistry::Register("TestRecycled/Group", [](GameObject& root) {
            auto& g = root.AddComponent<ObjectGroupCreator>();
            g.Objects = {{0, 0, 0, 0.0f}, {0, 0, 0, 0.5f}, {0, 0, 0, 1.0f}};
            g.offSetZ = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
            g.End = &GameObject::Create("End", &root.transform())->transform();
        });
        // Without this mark the second Instantiate would not be bound to return the first copy,
        // which the test asserts.
        PrefabRegistry::SetRecycled(p, true);
        return p;
    }
    // Lists the direct children that are switched on, in child order, so a changed order counts as
    // a difference too. Positions are local: a group at z 100 and its reuse at z 300 can then
    // compare equal. The End child is listed like the others while it is on.
    static std::vector<Placed> Layout(const GameObject& group) {
        std::vector<Placed> out;
        Transform& t = group.transform();
        for (std::size_t i = 0; i < t.childCount(); ++i) {
            const GameObject& c = t.GetChild(i)->gameObject();
            if (c.activeInHierarchy()) out.push_back({c.name, c.transform().localPosition()});
        }
        return out;
    }
};

TEST_F(RecycledGroupTest, AReusedGroupIsLaidOutExactlyAsAFreshOneForTheSameDraws) {
    for (const std::uint64_t seed : {3u, 11u, 29u}) {
        Random::InitState(seed);
        GameObject* fresh = Group().Instantiate(Vector3(0.0f, 0.0f, 100.0f), Quat::identity);
        Frames(2);  // filled at its start; a thinned blocker leaves at the end of the frame
        const std::vector<Placed> expected = Layout(*fresh);
        ASSERT_GT(expected.size(), 2u) << "the rows placed obstacles";
        // The count and the end position are copied out before the group is retired, because the
        // reused group is the same object and overwrites them.
        const int thinned = fresh->GetComponent<ObjectGroupCreator>()->destroyedBlockerCount;
        const Vector3 end = fresh->transform().Find("End")->localPosition();
        Retire(*fresh);

        // Seeded again right before the second use, so that it draws from the same state as the
        // first, whatever was drawn in between.
        Random::InitState(seed);
        GameObject* reused = Group().Instantiate(Vector3(0.0f, 0.0f, 300.0f), Quat::identity);
        ASSERT_EQ(reused, fresh);
        Frames(2);
        EXPECT_EQ(Layout(*reused), expected) << "seed " << seed;
        EXPECT_EQ(reused->GetComponent<ObjectGroupCreator>()->destroyedBlockerCount, thinned);
        EXPECT_EQ(reused->GetComponent<ObjectGroupCreator>()->Stage, 2);
        EXPECT_EQ(reused->transform().Find("End")->localPosition(), end);
        // Parked again for the next seed, so from the second seed on the copy called fresh has
        // itself been used before.
        Retire(*reused);
    }
}

// What a laid block carries, as the runner meets it: its draw, and every obstacle, coin, marker and
// breakable switched on under it, by name and place within the block.
std::string Furnished(const GameObject& block) {
    std::ostringstream s;
    const BlockFurnishing* f = block.GetComponent<BlockFurnishing>();
    for (const LayoutRow& r : f->layout().rows) {
        s << r.d << ":" << static_cast<int>(r.lanes[0]) << static_cast<int>(r.lanes[1])
          << static_cast<int>(r.lanes[2]) << " ";
    }
    // Walks the whole tree depth first. Children are pushed from last to first, so they are popped
    // in child order and equal blocks give equal strings.
    std::vector<Transform*> stack{&block.transform()};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        for (std::size_t i = t->childCount(); i-- > 0;) stack.push_back(t->GetChild(i));
        const GameObject& go = t->gameObject();
        // A skipped object's children are already on the stack, so a template copy under a plain
        // grouping object is still found.
        if (&go == &block || !go.activeInHierarchy() || !go.prefab()) continue;
        // Taken in the block's own space, because each laying stands 100 further on, up to z 2300.
        // Rounding to tenths hides small float errors at such distances: a local x of 2.5 is
        // written as 25.
        const Vector3 at = block.transform().InverseTransformPoint(t->position());
        s << go.name << "@" << std::lround(at.x * 10.0f) << "," << std::lround(at.y * 10.0f) << ","
          << std::lround(at.z * 10.0f) << " ";
    }
    return s.str();
}

TEST_F(RecycledTrackTest, AReusedBlockDrawsEveryLayoutAsABlockBuiltFreshForEachLayingWould) {
    auto& c = GameObject::Create("ObjectContainer")->AddComponent<ObjectContainer>();
    ObstacleCatalogue::Load(c.AllObjects);
    c.lanePositions = Vector3(-2.5f, 0.0f, 2.5f);
    Frames(1);
    const Prefab& block = Load("Blocks/World1/Block11");
    std::vector<std::string> laid[2];
    // The flag is also the index into laid: 0 holds the blocks built fresh, 1 the recycled ones.
    // Both passes start from the same seed.
    for (const bool recycled : {false, true}) {
        Recycler::SetEnabled(recycled);
        Random::InitState(5);
        GameObject* first = nullptr;
        for (int i = 0; i < 24; ++i) {
            GameObject* copy =
                block.Instantiate(Vector3(0.0f, 0.0f, 100.0f * static_cast<float>(i)), Quat::identity);
            if (!first) first = copy;
            if (recycled) {
                EXPECT_EQ(copy, first) << "the one copy is laid again";
            }
            Frames(2);  // furnished as it is laid; its rows and coins fill at their starts
            laid[recycled].push_back(Furnished(*copy));
            Retire(*copy);
        }
        // The switch is global, so it is put back on for whatever runs next.
        Recycler::SetEnabled(true);
    }
    EXPECT_EQ(laid[1], laid[0]) << "the same obstacles, coins and pickups at the same places";
    // Equal lists alone would also pass if every laying were the same. The set drops duplicates,
    // so at least 20 of the 24 layings must differ.
    const std::set<std::string> different(laid[1].begin(), laid[1].end());
    EXPECT_GE(different.size(), 20u) << "every laying draws anew";
}

TEST_F(RecycledTrackTest, ACoinThatNeverWokeKeepsItsBoxAndOneTakenInViewStartsUnseen) {
    CameraView view;
    view.Install()->transform().SetPosition(Vector3(0.0f, 1.0f, 0.0f));
    const Prefab& coin = Load("Pickups/Coin");
    // Placed switched off under a line, as a block's unchosen coins are, and parked unwoken with it.
    GameObject* line = Load("Furnishing/CoinLine").Instantiate();
    // Switched off before the coin is placed under it, so the coin is never active before it is
    // parked.
    line->SetActive(false);
    GameObject& asleep = PickupContent::PlaceCoin(*line, Vector3(0.0f, 0.0f, 20.0f));
    Object::Destroy(line);
    Frames(3);
    GameObject* again = coin.Instantiate(Vector3(0.0f, 0.0f, 20.0f), Quat::identity);
    ASSERT_EQ(again, &asleep);
    Frames(1);
    EXPECT_EQ(again->GetComponent<BoxCollider>()->size(), Vector3(0.9f, 0.9f, 0.9f));

    // Seen, then taken as the runner takes a coin: switched off and destroyed in the same frame.
    ASSERT_TRUE(again->GetComponent<MeshRenderer>()->isVisible());
    again->SetActive(false);
    Object::Destroy(again);
    Frames(3);
    // Laid again out of view: it is not reported as leaving the view, which would take it away.
    GameObject* behind = coin.Instantiate(Vector3(0.0f, 0.0f, -40.0f), Quat::identity);
    ASSERT_EQ(behind, again);
    Frames(45);
    EXPECT_TRUE(behind->activeInHierarchy()) << "still there 1.5 s later";
    view.Remove();
}

TEST_F(RecycledTrackTest, CoinsTakenOrWidenedInOneUseAreBackAsAuthoredInTheNext) {
    const Prefab& rowTemplate = Load("Pickups/CoinRow1");
    GameObject* row = rowTemplate.Instantiate(Vector3(0.0f, 1.5f, 40.0f), Quat::identity);
    Frames(1);
    std::vector<coinControl*> coins;
    row->GetComponentsInChildren(coins);
    ASSERT_GE(coins.size(), 3u);
    // Read before the next line widens the box, as the size every coin must show again in the
    // second use.
    const Vector3 authored = coins[0]->box->size();
    // Three coins are changed in three different ways, so one reuse of the row has to undo them
    // all.
    coins[0]->onMagenetPower(nullptr, EventArgs::Empty);  // widened
    coins[1]->MoveToPlayer();                             // flying: its box is gone
    Object::Destroy(&coins[2]->gameObject());             // collected
    Frames(1);
    // A static flag outlives the row, so it is cleared by hand; otherwise the second use would
    // begin with it still set.
    coinControl::isONMagetPower = false;
    Retire(*row);

    ASSERT_EQ(rowTemplate.Instantiate(Vector3(0.0f, 1.5f, 90.0f), Quat::identity), row);
    Frames(1);
    std::vector<coinControl*> again;
    row->GetComponentsInChildren(again);
    ASSERT_EQ(again.size(), coins.size());
    // Every coin is checked rather than matched by index with the first use, so the order in which
    // they are found does not matter.
    for (coinControl* c : again) {
        EXPECT_TRUE(c->gameObject().activeInHierarchy());
        EXPECT_FALSE(c->moveToPlayer);
        ASSERT_TRUE(c->box);
        EXPECT_TRUE(c->box->enabled());
        EXPECT_EQ(c->box->size(), authored);
        EXPECT_EQ(c->originalScale, authored);
    }
}

TEST_F(RecycledTrackTest, ABrokenBarrelIsWholeAgainWhenItsCopyIsUsedAgain) {
    const Prefab& barrelTemplate = Load("Obstacles/Pf_Barrel");
    GameObject* barrel = barrelTemplate.Instantiate(Vector3(2.5f, 0.0f, 30.0f), Quat::identity);
    Frames(1);
    std::vector<BoxCollider*> boxes;
    barrel->GetComponentsInChildren(boxes);
    ASSERT_FALSE(boxes.empty());
    // Broken as a hit does it: the part carrying the breakable's tag goes.
    for (BoxCollider* b : boxes) Object::Destroy(&b->gameObject());
    Frames(1);
    std::vector<BoxCollider*> left;
    barrel->GetComponentsInChildren(left);
    // Shows that the barrel really was broken; without it, finding all boxes later would prove
    // nothing.
    EXPECT_TRUE(left.empty());
    Retire(*barrel);

    ASSERT_EQ(barrelTemplate.Instantiate(Vector3(0.0f, 0.0f, 80.0f), Quat::identity), barrel);
    Frames(1);
    std::vector<BoxCollider*> whole;
    barrel->GetComponentsInChildren(whole);
    // Only the number of old boxes is used here, as those pointers belong to parts destroyed
    // above.
    EXPECT_EQ(whole.size(), boxes.size());
    for (BoxCollider* b : whole) EXPECT_TRUE(b->isActiveAndEnabled());
}

TEST_F(RecycledTrackTest, AProjectileRetiredMidFlightFliesAgainFromItsNewPlaceWithAFreshLifetime) {
    const Prefab& shot = Load("Pickups/Shuriken");
    GameObject* first = shot.Instantiate(Vector3(0.0f, 1.0f, 0.0f), Quat::identity);
    Frames(10);
    EXPECT_GT(first->transform().position().z, 1.0f);
    Retire(*first);

    const Vector3 from(2.5f, 1.0f, 500.0f);
    GameObject* again = shot.Instantiate(from, Quat::identity);
    ASSERT_EQ(again, first);
    EXPECT_EQ(again->transform().position(), from);
    EXPECT_EQ(again->name, "Shuriken(Clone)");
    // Taken for the second use and tested before each access below, since the projectile may be
    // gone by then and the raw pointer would not tell.
    const Handle<GameObject> h(again);
    Frames(1);
    const float z1 = again->transform().position().z;
    EXPECT_GT(z1, from.z);
    EXPECT_LT(z1, from.z + 2.0f) << "it starts from its new place, not from where it was";
    Frames(45);  // 1.5 s more: within its 2 s
    EXPECT_TRUE(h && h->activeInHierarchy());
    // Frames last 1/30 s, so 1 + 45 + 20 = 66 frames make 2.2 s since this use began, past the 2 s
    // lifetime; the check before it stood at 46 frames, about 1.5 s.
    Frames(20);
    EXPECT_FALSE(h && h->activeInHierarchy()) << "its lifetime runs out 2 s after this use began";
}

TEST_F(RecycledTrackTest, ALongRunOfTheBlockChainStopsBuildingOnceItsCopiesAreMade) {
    TrackContent::bareBlocks = true;
    StartRun(0);
    WaitUntilPlaying();
    // A warm-up of 50 s of play, in which the chain may build the copies it needs. The counts
    // taken after it are the baseline for the next 100 s.
    for (int i = 0; i < 1500; ++i) Frames(1);
    GameController& gc = *GameController::Static;
    const int blocksBefore = gc.blocksCreated;
    const std::uint64_t builtBefore = World::CreatedCount();
    const std::size_t liveBefore = World::ObjectCount();
    for (int i = 0; i < 3000; ++i) Frames(1);
    // Reset before the checks, as the flag is static and would carry over into later tests.
    TrackContent::bareBlocks = false;
    // Blocks must have been laid during the measured stretch, or an unchanged count of built
    // objects would mean nothing. This counter rises for recycled blocks too, unlike
    // World::CreatedCount.
    EXPECT_GT(gc.blocksCreated, blocksBefore + 20) << "blocks were laid";
    EXPECT_GT(gc.blocksRetired, 20);
    EXPECT_EQ(World::CreatedCount(), builtBefore) << "every block came from a recycled copy";
    EXPECT_EQ(World::ObjectCount(), liveBefore);
}

}  // namespace
}  // namespace lanehop::test
