// Recycled templates: a destroyed copy comes back from Instantiate laid out as a fresh one, with the
// parts destroyed in play whole again, and a long run of copies stops building new objects.
#include "platform/engine/Recycler.h"

#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

// Counts its hooks and keeps a field that play changes.
class Tally : public Component {
public:
    int awakes = 0, enables = 0, starts = 0, respawns = 0;
    int hits = 0;  // changed in play; a fresh copy has 0
    void Awake() override {
        ++awakes;
        RegisterMessage("Tick", &Tally::Tick);
    }
    void OnEnable() override { ++enables; }
    void Start() override { ++starts; }
    void OnRespawn() override {
        ++respawns;
        hits = 0;
    }
    void Tick() { ++hits; }
};

// A root with a tally, an "Arm" child holding a "Hand" (switched off by the template) and a "Box".
const Prefab& Crate() {
    if (const Prefab* p = PrefabRegistry::Find("TestRecycled/Crate")) return *p;
    const Prefab& p = PrefabRegistry::Register("TestRecycled/Crate", [](GameObject& root) {
        root.AddComponent<Tally>();
        GameObject* arm = GameObject::Create("Arm", &root.transform());
        arm->transform().SetLocalPosition(Vector3(1.0f, 2.0f, 3.0f));
        GameObject* hand = GameObject::Create("Hand", &arm->transform());
        hand->SetActive(false);
        GameObject* box = GameObject::Create("Box", &root.transform());
        box->AddComponent<Tally>();
    });
    PrefabRegistry::SetRecycled(p, true);
    return p;
}

class RecyclerTest : public EngineFixture {
protected:
    static const Prefab& Template() { return Crate(); }
    static GameObject& Child(GameObject& root, const char* name) {
        return root.transform().Find(name)->gameObject();
    }
    // Destroys the copy and runs the frames a parked copy waits before it may go out again.
    static void Retire(GameObject& copy) {
        Object::Destroy(&copy);
        Frames(3);
    }
};

TEST_F(RecyclerTest, ARetiredCopyComesBackAsTheSameObjectLaidOutAsFresh) {
    const Prefab& crate = Template();
    GameObject* first = crate.Instantiate(Vector3(0.0f, 0.0f, 10.0f), Quat::identity);
    Frames(1);
    // Play changes it: renamed, moved parts, a part switched on, a part destroyed, a field changed.
    first->name = "Crate7";
    Child(*first, "Arm").transform().SetLocalPosition(Vector3(9.0f, 9.0f, 9.0f));
    Child(*first, "Arm").transform().Find("Hand")->gameObject().SetActive(true);
    first->GetComponent<Tally>()->hits = 5;
    Object::Destroy(&Child(*first, "Box"));
    Frames(1);
    EXPECT_FALSE(Child(*first, "Box").activeSelf());
    const Handle<GameObject> held(first);
    Retire(*first);
    EXPECT_FALSE(held) << "who held the copy sees it destroyed";
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(crate.ShelvedCount(), 1u);

    const std::uint64_t built = World::CreatedCount();
    GameObject* again = crate.Instantiate(Vector3(0.0f, 0.0f, 50.0f), Quat::identity);
    EXPECT_EQ(again, first);
    EXPECT_EQ(World::CreatedCount(), built) << "nothing was built";
    EXPECT_EQ(again->name, "Crate(Clone)");
    EXPECT_TRUE(again->activeSelf());
    EXPECT_EQ(again->transform().position(), Vector3(0.0f, 0.0f, 50.0f));
    EXPECT_EQ(Child(*again, "Arm").transform().localPosition(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_FALSE(Child(*again, "Arm").transform().Find("Hand")->gameObject().activeSelf());
    EXPECT_TRUE(Child(*again, "Box").activeInHierarchy());
    EXPECT_NE(Child(*again, "Box").GetComponent<Tally>(), nullptr);
    EXPECT_EQ(again->GetComponent<Tally>()->hits, 0);
    EXPECT_EQ(crate.ShelvedCount(), 0u);
}

TEST_F(RecyclerTest, OnEnableAndStartRunAgainAwakeDoesNotAndTimersAndDelayedDestroysAreDropped) {
    const Prefab& crate = Template();
    GameObject* copy = crate.Instantiate();
    Frames(1);
    Tally& t = *copy->GetComponent<Tally>();
    t.InvokeRepeating("Tick", 0.1f, 0.1f);
    Object::Destroy(&Child(*copy, "Box"), 5.0f);  // still pending when the copy goes
    Retire(*copy);
    const int hitsWhileParked = t.hits;
    Frames(10);
    EXPECT_EQ(t.hits, hitsWhileParked) << "a parked copy's timers stopped";

    ASSERT_EQ(crate.Instantiate(), copy);
    Frames(1);
    EXPECT_EQ(t.awakes, 1);
    EXPECT_EQ(t.enables, 2);
    EXPECT_EQ(t.starts, 2);
    EXPECT_EQ(t.respawns, 1);
    EXPECT_FALSE(t.IsInvoking("Tick"));
    Frames(200);  // past the old delayed destroy
    EXPECT_TRUE(Child(*copy, "Box").activeInHierarchy());
}

TEST_F(RecyclerTest, ACopyParkedThisFrameDoesNotGoOutAgainAtOnce) {
    const Prefab& crate = Template();
    GameObject* copy = crate.Instantiate();
    Frames(1);
    Object::Destroy(copy);
    Frames(1);
    // Its renderers have not yet been told they left the view: a new copy is built instead.
    GameObject* other = crate.Instantiate();
    EXPECT_NE(other, copy);
    Frames(2);
    EXPECT_EQ(crate.Instantiate(), copy);
}

TEST_F(RecyclerTest, PlayAddedChildrenGoForRealAndRecycledOnesGoBackToTheirShelves) {
    const Prefab& crate = Template();
    GameObject* outer = crate.Instantiate();
    GameObject* inner = crate.Instantiate(Vec3::zero, Quat::identity, &outer->transform());
    GameObject* loose = GameObject::Create("Loose", &outer->transform());
    const Handle<GameObject> looseHandle(loose);
    Frames(1);
    Retire(*outer);
    EXPECT_FALSE(looseHandle) << "an object play added is destroyed with the copy";
    EXPECT_EQ(inner->transform().parent(), nullptr);
    EXPECT_EQ(crate.ShelvedCount(), 2u);
    GameObject* a = crate.Instantiate();
    GameObject* b = crate.Instantiate();
    EXPECT_EQ(a->transform().childCount(), 2u);
    EXPECT_EQ(b->transform().childCount(), 2u);
}

// A rack places a crate in its build and draws it again on every use, as a block's furnishing does;
// it remembers whether its build happened while copies were made ahead.
class Rack : public Component {
public:
    bool builtAhead = false;
    void Place() { Crate().Instantiate(Vec3::zero, Quat::identity, &transform()); }
    void OnRespawn() override { Place(); }
};

TEST_F(RecyclerTest, ACopyPlacedInAnotherKeepsItsOwnShelfSoTheOuterOneCanPlaceAnewOnEachUse) {
    static const Prefab& rack = []() -> const Prefab& {
        const Prefab& p = PrefabRegistry::Register("TestRecycled/Rack", [](GameObject& root) {
            auto& r = root.AddComponent<Rack>();
            r.builtAhead = Recycler::Prewarming();
            if (!r.builtAhead) r.Place();
        });
        PrefabRegistry::SetRecycled(p, true);
        return p;
    }();
    GameObject* copy = rack.Instantiate();
    ASSERT_EQ(copy->transform().childCount(), 1u);
    GameObject* placed = &copy->childObject(0);
    Frames(1);
    Retire(*copy);
    EXPECT_EQ(copy->transform().childCount(), 0u) << "the crate went to its own shelf";
    EXPECT_EQ(Crate().ShelvedCount(), 1u);

    const std::uint64_t built = World::CreatedCount();
    ASSERT_EQ(rack.Instantiate(), copy);
    EXPECT_EQ(World::CreatedCount(), built) << "the rack placed a parked crate";
    ASSERT_EQ(copy->transform().childCount(), 1u);
    EXPECT_EQ(&copy->childObject(0), placed);
    EXPECT_EQ(Crate().ShelvedCount(), 0u);

    // Made ahead, a rack is left without its crate; its first use places one.
    Recycler::Prewarm(rack, 2);
    GameObject* ahead = rack.Instantiate();
    EXPECT_TRUE(ahead->GetComponent<Rack>()->builtAhead);
    EXPECT_EQ(ahead->transform().childCount(), 1u);
}

TEST_F(RecyclerTest, ACopyLaidOutInsideABuildWaitsForItAsABuiltOneWould) {
    const Prefab& crate = Crate();
    GameObject* copy = crate.Instantiate();
    Frames(1);
    Tally& t = *copy->GetComponent<Tally>();
    Retire(*copy);
    World::BeginConstruction();
    GameObject* holder = GameObject::Create("Holder");
    ASSERT_EQ(crate.Instantiate(Vec3::zero, Quat::identity, &holder->transform()), copy);
    EXPECT_EQ(t.enables, 1) << "no hook before the build closes";
    World::EndConstruction();
    EXPECT_EQ(t.enables, 2);
    EXPECT_EQ(t.awakes, 1);
}

TEST_F(RecyclerTest, WithRecyclingOffEveryCopyIsBuiltAndDestroyedForReal) {
    const Prefab& crate = Crate();
    Recycler::SetEnabled(false);
    GameObject* copy = crate.Instantiate();
    const Handle<GameObject> held(&Child(*copy, "Arm"));
    Retire(*copy);
    EXPECT_FALSE(held) << "freed, parts and all";
    EXPECT_EQ(crate.ShelvedCount(), 0u);
    Recycler::Prewarm(crate, 3);
    EXPECT_EQ(crate.ShelvedCount(), 0u);
    Recycler::SetEnabled(true);
}

TEST_F(RecyclerTest, ALongRunOfCopiesStopsBuildingAndASceneSwitchFreesTheShelves) {
    const Prefab& crate = Template();
    Recycler::Prewarm(crate, 4);
    EXPECT_EQ(crate.ShelvedCount(), 4u);
    const std::uint64_t built = World::CreatedCount();
    const std::size_t live = World::ObjectCount();
    std::vector<GameObject*> out;
    for (int round = 0; round < 50; ++round) {
        for (int i = 0; i < 3; ++i) out.push_back(crate.Instantiate());
        Frames(1);
        for (GameObject* go : out) Object::Destroy(go);
        out.clear();
        Frames(3);
    }
    EXPECT_EQ(World::CreatedCount(), built);
    EXPECT_EQ(World::ObjectCount(), live);
    World::DestroyAll();
    EXPECT_EQ(World::ObjectCount(), 0u);
    EXPECT_EQ(crate.ShelvedCount(), 0u);
}

}  // namespace
}  // namespace lanehop::test
