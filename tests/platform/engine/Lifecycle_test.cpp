/*
 * Checks the engine's object life by letting small components write to a shared log as their hooks
 * are called. A test builds objects, steps the engine with Frames and compares the log or the
 * handles with what should have happened. Some effects come at once, such as Awake and OnEnable on
 * an active object, while Start, the updates and the end of a destroyed object need a frame, so
 * where Frames stands in a test matters. The log is global, and the fixture empties it before each
 * test. Later tests cover delayed destruction, searching and messages by name.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

std::vector<std::string> g_log;

// The three per-frame hooks log only their first call, so the log reads the same however many
// frames or fixed steps have run; updates counts each Update for tests that need the number.
class Recorder : public Component {
public:
    // On an active object Awake and OnEnable have already run when AddComponent returns, so a name
    // set afterwards shows only from Start on.
    std::string tagName = "r";
    void Awake() override { g_log.push_back(tagName + ".Awake"); }
    void OnEnable() override { g_log.push_back(tagName + ".OnEnable"); }
    void Start() override { g_log.push_back(tagName + ".Start"); }
    void FixedUpdate() override {
        if (!sawFixed) g_log.push_back(tagName + ".FixedUpdate");
        sawFixed = true;
    }
    void Update() override {
        if (!sawUpdate) g_log.push_back(tagName + ".Update");
        sawUpdate = true;
        ++updates;
    }
    void LateUpdate() override {
        if (!sawLate) g_log.push_back(tagName + ".LateUpdate");
        sawLate = true;
    }
    void OnDisable() override { g_log.push_back(tagName + ".OnDisable"); }
    void OnDestroy() override { g_log.push_back(tagName + ".OnDestroy"); }
    bool sawFixed = false, sawUpdate = false, sawLate = false;
    int updates = 0;
};

// Hooks declared at different levels of a class tree: each is called on what declares it or inherits
// it, and an Update(float) beside the hook is no hook.
class UpdatesOnly : public Component {
public:
    // Set after AddComponent, which is early enough because these classes log only from per-frame
    // hooks.
    std::string name;
    void Update() override { g_log.push_back(name + ".Update"); }
};
class LateToo : public UpdatesOnly {
public:
    void LateUpdate() override { g_log.push_back(name + ".LateUpdate"); }
};
class StepsAlone : public Component {
public:
    void FixedUpdate() override { g_log.push_back("steps.FixedUpdate"); }
    // Logs as well, so an engine that took this overload for the hook would leave an extra entry
    // in the compared list.
    void Update(float) { g_log.push_back("steps.Update(float)"); }
    using Component::Update;
};

class LifecycleTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Cleared after the base set-up, so nothing from an earlier test or from setting up the
        // engine is left in the log.
        g_log.clear();
    }
};

TEST_F(LifecycleTest, HooksRunInEngineOrderAndStartPrecedesFirstUpdate) {
    GameObject* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.FixedUpdate",
                                               "r.Update", "r.LateUpdate"}));
    g_log.clear();
    // Both switches act inside the call, so the pair is logged without a frame; Awake and Start
    // are not repeated.
    go->SetActive(false);
    go->SetActive(true);
    // Only marks the object. The log compared next has no entry for it yet; OnDisable and
    // OnDestroy follow in the next frame.
    Object::Destroy(go);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.OnDisable", "r.OnEnable"}));
    Frames(1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"r.OnDisable", "r.OnEnable", "r.OnDisable", "r.OnDestroy"}));
}

// Each hook runs only on the components whose class has it, in the order they were added; a component
// added later and one destroyed on the way keep the order of the rest. (A frame may hold one or two
// fixed steps.)
TEST_F(LifecycleTest, EachHookRunsOnTheComponentsThatHaveItInTheOrderTheyCame) {
    const auto frame = [] {
        g_log.clear();
        Frames(1);
        // Folds equal neighbours into one, so two fixed steps in a frame read like one. This works
        // because a single component logs FixedUpdate; two of them would alternate and not fold.
        g_log.erase(std::unique(g_log.begin(), g_log.end()), g_log.end());
        return g_log;
    };
    GameObject* go = GameObject::Create("a");
    go->AddComponent<LateToo>().name = "a";
    go->AddComponent<StepsAlone>();
    UpdatesOnly& b = go->AddComponent<UpdatesOnly>();
    b.name = "b";
    GameObject::Create("c")->AddComponent<LateToo>().name = "c";
    // One hook goes through all the objects before the next hook begins: c updates before a gets
    // its LateUpdate.
    EXPECT_EQ(frame(), (std::vector<std::string>{"steps.FixedUpdate", "a.Update", "b.Update", "c.Update",
                                                 "a.LateUpdate", "c.LateUpdate"}));
    Object::Destroy(&b);
    GameObject::Create("d")->AddComponent<UpdatesOnly>().name = "d";
    // This frame's log is thrown away: b is destroyed only at its end, so the order without b is
    // compared on the following one.
    frame();
    EXPECT_EQ(frame(), (std::vector<std::string>{"steps.FixedUpdate", "a.Update", "c.Update", "d.Update",
                                                 "a.LateUpdate", "c.LateUpdate"}));
}

TEST_F(LifecycleTest, TemplateIsCompleteBeforeItsFirstHook) {
    // Begins at -1 so that an Awake that never ran is told apart from one that saw no children.
    int childrenSeenInAwake = -1;
    struct Probe : Component {
        int* out = nullptr;
        // Reads out without a null check, which works only because a prefab's builder finishes
        // before the first hook runs. Added to an active object outside a prefab, the probe would
        // run Awake before out was set.
        void Awake() override { *out = static_cast<int>(transform().childCount()); }
    };
    Prefab prefab("Block", "", [&](GameObject& root) {
        root.AddComponent<Probe>().out = &childrenSeenInAwake;
        GameObject::Create("Left", &root.transform());
        GameObject::Create("Right", &root.transform());
    });
    GameObject* copy = prefab.Instantiate(Vector3(0, 0, 5), Quat::identity);
    EXPECT_EQ(copy->name, "Block(Clone)");
    EXPECT_EQ(childrenSeenInAwake, 2);
    EXPECT_FLOAT_EQ(copy->transform().position().z, 5.0f);
    ASSERT_NE(copy->transform().Find("Right"), nullptr);
}

TEST_F(LifecycleTest, ObjectCreatedInactiveAwakesOnlyWhenActivated) {
    Prefab prefab("Hidden", "", [](GameObject& root) {
        root.AddComponent<Recorder>();
        // Switched off inside the builder, before hooks are due, so the copy does not awake at
        // all.
        root.SetActive(false);
    });
    GameObject* copy = prefab.Instantiate();
    Frames(2);
    EXPECT_TRUE(g_log.empty());
    copy->SetActive(true);
    Frames(1);
    ASSERT_GE(g_log.size(), 3u);
    // Entry 1, not checked here, is OnEnable, which comes between Awake and Start.
    EXPECT_EQ(g_log[0], "r.Awake");
    EXPECT_EQ(g_log[2], "r.Start");
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateButStaysAlive) {
    GameObject* go = GameObject::Create("a");
    auto& r = go->AddComponent<Recorder>();
    Frames(1);
    r.setEnabled(false);
    Frames(3);
    // One update before the switch-off and none in the three frames after it; the frame after
    // switching on makes it 2.
    EXPECT_EQ(r.updates, 1);
    r.setEnabled(true);
    Frames(1);
    EXPECT_EQ(r.updates, 2);
}

TEST_F(LifecycleTest, DestroyIsDeferredToEndOfFrameAndHandlesThenTestFalse) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", &parent->transform());
    auto& rec = child->AddComponent<Recorder>();
    Handle<GameObject> hp(parent), hc(child);
    Handle<Recorder> hr(&rec);
    Object::Destroy(parent);
    // Until the frame ends the handles still resolve, so code that must know whether an object is
    // on its way out asks IsDestroying. The mark reaches the child although only the parent was
    // destroyed.
    EXPECT_TRUE(hp);
    EXPECT_TRUE(hc);
    EXPECT_TRUE(parent->IsDestroying());
    EXPECT_TRUE(child->IsDestroying());
    Frames(1);
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hr);
    EXPECT_EQ(hr.get(), nullptr);
    // A new object reusing the slot is not mistaken for the old one.
    GameObject* fresh = GameObject::Create("fresh");
    EXPECT_FALSE(hp);
    EXPECT_TRUE(Handle<GameObject>(fresh));
}

// More objects than one page of the handle table holds: every handle names its own object, and those
// of the destroyed half test false while the rest still resolve.
TEST_F(LifecycleTest, HandlesHoldAcrossAGrowingTable) {
    constexpr int kCount = 10000;
    std::vector<GameObject*> made;
    std::vector<Handle<GameObject>> handles;
    for (int i = 0; i < kCount; ++i) {
        made.push_back(GameObject::Create("o"));
        // Handle and pointer share an index in the two lists, so the loop below can compare them
        // pair by pair.
        handles.emplace_back(made.back());
    }
    // Even indices go and odd ones stay, so freed and live slots lie side by side when the handles
    // are resolved.
    for (int i = 0; i < kCount; i += 2) Object::Destroy(made[static_cast<std::size_t>(i)]);
    Frames(1);
    for (int i = 0; i < kCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (i % 2 == 0) {
            EXPECT_FALSE(handles[at]) << i;
        } else {
            EXPECT_EQ(handles[at].get(), made[at]) << i;
        }
    }
    EXPECT_EQ(Object::Resolve(HandleId{4u << 20, 1}), nullptr);  // far past the table
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsForGameTime) {
    GameObject* go = GameObject::Create("debris");
    Handle<GameObject> h(go);
    Object::Destroy(go, 1.0f);
    // 29 frames of 1/30 s make about 0.97 s, short of the delay; two more make 1.03 s. The 30th
    // falls right on 1 s, where rounding could decide either way, so nothing is checked there.
    Frames(29);
    EXPECT_TRUE(h);
    Frames(2);
    EXPECT_FALSE(h);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
    GameObject* go = GameObject::Create("a");
    auto& r = go->AddComponent<Recorder>();
    // Takes the component alone; the object that holds it lives on and only stops finding it.
    Object::Destroy(&r);
    Frames(1);
    EXPECT_TRUE(Handle<GameObject>(go));
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, FindSkipsInactiveObjects) {
    GameObject* a = GameObject::Create("Player");
    a->tag = "Player";
    a->AddComponent<Recorder>();
    GameObject* parent = GameObject::Create("Holder");
    GameObject* b = GameObject::Create("Hidden", &parent->transform());
    b->tag = "Coin";
    // Switches b off through its parent: b's own flag stays true, but it is no longer active in
    // the hierarchy, and that is what the searches go by.
    parent->SetActive(false);
    EXPECT_EQ(GameObject::Find("Player"), a);
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Coin"), nullptr);
    EXPECT_FALSE(b->activeInHierarchy());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(FindObjectOfType<Recorder>(), a->GetComponent<Recorder>());
    // A search by component type skips the components of an inactive object as well.
    a->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    // Enough to make b findable again, as its own flag was never cleared.
    parent->SetActive(true);
    EXPECT_EQ(GameObject::FindWithTag("Coin"), b);
}

TEST_F(LifecycleTest, MessagesReachRegisteredNamesOnly) {
    struct Receiver : Component {
        int hits = 0;
        void Awake() override {
            // Awake runs inside AddComponent here, so the name is known before the first message
            // goes out and no frame is needed.
            RegisterMessage("Hit", [this] { ++hits; });
        }
    };
    GameObject* root = GameObject::Create("root");
    GameObject* kid = GameObject::Create("kid", &root->transform());
    auto& a = root->AddComponent<Receiver>();
    auto& b = kid->AddComponent<Receiver>();
    // Reaches the components of root alone, so the receiver on kid stays at 0.
    root->SendMessage("Hit");
    // A name that nobody registered is passed over without an error.
    root->SendMessage("Nobody");
    EXPECT_EQ(a.hits, 1);
    EXPECT_EQ(b.hits, 0);
    // Goes down to the children too: a rises from 1 to 2 and b from 0 to 1.
    root->BroadcastMessage("Hit");
    EXPECT_EQ(a.hits, 2);
    EXPECT_EQ(b.hits, 1);
}

TEST_F(LifecycleTest, AComponentWithoutMessagesAnswersNoneAndARegisteredNameCanBeReplaced) {
    GameObject* go = GameObject::Create("go");
    auto& plain = go->AddComponent<Recorder>();
    EXPECT_FALSE(plain.HasMessage("Hit"));
    // The result tells whether a handler was found, so a component that never registered one
    // answers false.
    EXPECT_FALSE(plain.ReceiveMessage("Hit"));
    int first = 0, second = 0;
    plain.RegisterMessage("Hit", [&first] { ++first; });
    // The same name again replaces the first handler instead of adding to it, so one message
    // raises second to 1 and leaves first at 0.
    plain.RegisterMessage("Hit", [&second] { ++second; });
    EXPECT_TRUE(plain.HasMessage("Hit"));
    EXPECT_TRUE(plain.ReceiveMessage("Hit"));
    EXPECT_FALSE(plain.ReceiveMessage("Miss"));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace lanehop::test
