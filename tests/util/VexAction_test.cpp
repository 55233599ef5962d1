/*
 * Checks when a VexAction acts, which object it picks as its target and what its tasks do to that
 * object. A test puts together a small scene, configures an action before it wakes, then raises
 * the game event or moves a body and reads the scene back. Raising an event runs its listeners at
 * once, so results can be checked straight after Call, while physics contacts and destruction need
 * a frame to pass. Tests that loop over a table clear the world at the end of each round, because
 * actions left from one case would still hear the next case's call.
 */
#include "util/VexAction.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/VexEvents.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

// Counts the named operation it receives.
class Receiver : public Component {
public:
    int calls = 0;
    // Registering on waking means an object's receiver can answer as soon as the object exists, so
    // tests only have to add the component and read the count afterwards.
    void Awake() override {
        RegisterMessage("Glow", [this] { ++calls; });
    }
};

// Adds a physics world to the engine fixture, plus builders that keep scene set-up short. The
// builders hand back references to objects the world owns, so none of them may be used after
// World::DestroyAll.
class VexActionTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PhysicsWorld::Install();
    }
    void TearDown() override {
        // Objects go first, while the physics world their colliders and bodies belong to is still
        // installed; the rest then undoes SetUp in reverse order.
        World::DestroyAll();
        PhysicsWorld::Uninstall();
        EngineFixture::TearDown();
    }

    // An action on a new object, its fields set as scene data before it wakes.
    static VexAction& Build(const std::string& name, const std::function<void(VexAction&)>& setUp,
                            Transform* parent = nullptr) {
        // Between the construction calls the new component does not wake, so setUp can fill its
        // fields first. An action that acts on being enabled therefore does so inside this
        // function, before the caller has the returned reference; whatever it needs, such as its
        // target or a spy on the event, must exist beforehand.
        World::BeginConstruction();
        GameObject* go = GameObject::Create(name, parent);
        auto& action = go->AddComponent<VexAction>();
        setUp(action);
        World::EndConstruction();
        return action;
    }
    // Acts on the game event "go", after the given set-up.
    static VexAction& OnCall(const std::string& name, const std::function<void(VexAction&)>& setUp) {
        return Build(name, [&](VexAction& a) {
            a.SelectionState = ActionState::ScriptCall;
            a.ScriptName = "go";
            // Runs after the defaults above, so a test can replace them, as those that listen for
            // "smash" or "lights off now" do with ScriptName.
            setUp(a);
        });
    }
    static GameObject& Thing(const std::string& name, const std::string& tag = "Untagged",
                             Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->tag = tag;
        return *go;
    }
    static void Call(std::string_view sender) { VexEvents::Raise(VexEvents::VexActionCall, sender); }
    static BoxCollider& Body(const std::string& name, const Vector3& at, bool trigger) {
        GameObject& go = Thing(name);
        // Placed before the collider is added, so the body never exists at the origin, where the
        // pad of the occasions test stands.
        go.transform().SetPosition(at);
        auto& box = go.AddComponent<BoxCollider>();
        box.isTrigger = trigger;
        go.AddComponent<Rigidbody>();
        return box;
    }
};

using Lines = std::vector<std::string>;

// Every case goes through all the occasions, not just its own, and the record must hold exactly
// one entry. That catches an action that misses its occasion, one that answers to another, and one
// that acts twice.
TEST_F(VexActionTest, EachOccasionActsOnlyWhenItIsTheSelectedOne) {
    struct Case {
        ActionState state;
        const char* expected;
    };
    const Case cases[] = {
        {ActionState::WhenEnabled, "enabled"},
        {ActionState::WhenDisabled, "disabled"},
        {ActionState::WhenTriggerEnter, "trigger enter"},
        {ActionState::WhenTriggerExit, "trigger exit"},
        {ActionState::WhenContactEnter, "contact enter"},
        {ActionState::WhenContactExit, "contact exit"},
        {ActionState::ScriptCall, "script call"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // The trigger and the solid body start 10 away on opposite sides of the pad, so each can
        // be brought in and taken out without meeting the other.
        BoxCollider& spark = Body("spark", {0, 0, 10}, true);
        BoxCollider& ball = Body("ball", {0, 0, -10}, false);
        // Set before Build because the WhenEnabled case acts while Build is still running, and the
        // entry it records is whatever phase holds at that moment.
        std::string phase = "enabled";
        Lines acted;
        VexAction& action = Build("pad", [&](VexAction& a) {
            a.SelectionState = c.state;
            a.SelectionActionType = ActionType::OrvoEvents;
            a.ScriptName = "padCall";
            a.OrvoAction.push_back([&] { acted.push_back(phase); });
            // The pad gets a collider but no Rigidbody; the bodies that move against it carry one.
            a.gameObject().AddComponent<BoxCollider>();
        });
        // The phase is named before the step runs, so an action that responds at once is recorded
        // under the right name. The frame afterwards lets physics notice the move and report the
        // enter or exit before the next step changes the phase.
        const auto happen = [&](const char* name, const std::function<void()>& what) {
            phase = name;
            what();
            Frames(1);
        };
        happen("trigger enter", [&] { spark.transform().SetPosition({0, 0, 0.5f}); });
        happen("trigger exit", [&] { spark.transform().SetPosition({0, 0, 10}); });
        happen("contact enter", [&] { ball.transform().SetPosition({0, 0, -0.9f}); });
        happen("contact exit", [&] { ball.transform().SetPosition({0, 0, -10}); });
        happen("script call", [] { Call("padCall"); });
        happen("disabled", [&] { action.gameObject().SetActive(false); });
        // A switched-off action must ignore the event. In the script call case a reaction here
        // would make the record "script call", "while off" and fail the comparison.
        happen("while off", [] { Call("padCall"); });
        EXPECT_EQ(acted, (Lines{c.expected}));
        World::DestroyAll();
    }
}

// The match runs one way: the action's own ScriptName is searched for the sender's text, and case
// counts. An action named "projectileTween" hears "Tween", but one named "Tween" does not hear
// "projectileTween".
TEST_F(VexActionTest, TheNameMustContainTheSendersText) {
    struct Case {
        const char* scriptName;
        const char* sender;
        bool reacts;
    };
    const Case cases[] = {
        {"projectileTween", "projectileTween", true}, {"BadgeprojectileTween2", "projectileTween", true},
        {"projectileTween", "Tween", true},           {"projectile", "projectileTween", false},
        {"Tween", "projectileTween", false},          {"ProjectileTween", "projectileTween", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scriptName) + " <- " + c.sender);
        int acted = 0;
        Build("listener", [&](VexAction& a) {
            a.SelectionState = ActionState::ScriptCall;
            a.SelectionActionType = ActionType::OrvoEvents;
            a.ScriptName = c.scriptName;
            a.OrvoAction.push_back([&] { ++acted; });
        });
        Call(c.sender);
        EXPECT_EQ(acted, c.reacts ? 1 : 0);
        World::DestroyAll();
    }
}

// The filter looks for its text anywhere in the one field it is set to: "Coin" is found in the
// name "BigCoin(Clone)" and in the tag "GoldCoins". The two failing rows put "Coin" in the other
// field, to show that a name filter ignores the tag and a tag filter ignores the name.
TEST_F(VexActionTest, AContactThatFailsTheFilterLeavesTheTargetAlone) {
    struct Case {
        OtherObject filter;
        const char* otherName;
        const char* otherTag;
        bool passes;
    };
    const Case cases[] = {
        {OtherObject::AnyOne, "Rock", "Untagged", true},
        {OtherObject::SpecifiedName, "BigCoin(Clone)", "Untagged", true},
        {OtherObject::SpecifiedName, "Rock", "Coin", false},
        {OtherObject::SpecifiedTag, "Rock", "GoldCoins", true},
        {OtherObject::SpecifiedTag, "Coin", "Untagged", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.otherName) + "/" + c.otherTag);
        GameObject& before = Thing("before");
        GameObject& other = Thing(c.otherName, c.otherTag);
        auto& box = other.AddComponent<BoxCollider>();
        VexAction& action = Build("pad", [&](VexAction& a) {
            a.SelectionState = ActionState::WhenTriggerExit;  // enter still takes the target
            a.SelectedObject = c.filter;
            a.otherObjectName = "Coin";
            a.findMethod = TargetFindMedhtod::byTriggered;
        });
        // A known earlier target makes both outcomes visible: a passing contact replaces it, and a
        // rejected one must leave it rather than clear it.
        action.Target = &before;
        action.OnTriggerEnter(box);
        EXPECT_EQ(action.Target.get(), c.passes ? &other : &before);
        World::DestroyAll();
    }
}

TEST_F(VexActionTest, TheTargetIsLookedUpJustBeforeTheTaskAndAMissingOneDoesNothing) {
    struct Case {
        const char* name;
        TargetFindMedhtod method;
        const char* value;
        const char* switchedOff;  // "" when nothing is
    };
    // Target lookup compares whole names and tags, unlike the contact filter and the event name,
    // which accept part of the text. So "Lam" finds nothing although "Lamp" exists, and the tag
    // "Light" finds Bulb, not Lamps with its tag "Lights".
    const Case cases[] = {
        {"own object", TargetFindMedhtod::thisObject, "", "switch"},
        {"exact name", TargetFindMedhtod::byName, "Lamp", "Lamp"},
        {"exact tag", TargetFindMedhtod::byTag, "Light", "Bulb"},
        {"no such name", TargetFindMedhtod::byName, "Lam", ""},
        {"no such tag", TargetFindMedhtod::byTag, "Ligh", ""},
        {"no contact yet", TargetFindMedhtod::byCollision, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Near misses first, so a search by part of the text would find them instead.
        GameObject* things[] = {&Thing("Lamps", "Lights"), &Thing("Lamp"), &Thing("Bulb", "Light")};
        VexAction& action = OnCall("switch", [&](VexAction& a) {
            a.selectedTask = TaskType::Deactivate;
            a.findMethod = c.method;
            a.value = c.value;
        });
        Call("go");
        // Names of all switched-off objects are joined, so switching off one too many fails as
        // well: Lamps and Lamp together would read "LampsLamp".
        std::string off;
        for (GameObject* go : {things[0], things[1], things[2], &action.gameObject()}) {
            if (!go->activeSelf()) off += go->name;
        }
        EXPECT_EQ(off, c.switchedOff);
        World::DestroyAll();
    }
}

// Watches the action's own object, the likeliest thing to be hit by mistake if a failed lookup
// fell back to it: it must neither vanish nor move to (5, 5, 5).
TEST_F(VexActionTest, AMissingTargetDestroysAndMovesNothing) {
    for (TaskType task : {TaskType::DestroyTarget, TaskType::SetPosition, TaskType::Activate}) {
        VexAction& action = OnCall("switch", [&](VexAction& a) {
            a.selectedTask = task;
            a.findMethod = TargetFindMedhtod::byName;
            a.value = "Nobody";
            a.position = {5, 5, 5};
        });
        Call("go");
        Frames(1);
        // Has to be a fatal check, since the next line reads through the action, which would be
        // gone if its object had been destroyed.
        ASSERT_NE(GameObject::Find("switch"), nullptr);
        EXPECT_EQ(action.transform().position(), Vector3(0.0f));
        World::DestroyAll();
    }
}

TEST_F(VexActionTest, SwitchingAndMessagesReachTheTargetAndForBroadcastItsChildren) {
    struct Case {
        TaskType task;
        const char* functionName;
        bool lampOn;
        int lampCalls;
        int bulbCalls;
    };
    const Case cases[] = {
        {TaskType::Activate, "", true, 0, 0},
        {TaskType::Deactivate, "", false, 0, 0},
        {TaskType::SendMessage, "Glow", true, 1, 0},
        {TaskType::BroadCastMessage, "Glow", true, 1, 1},
        {TaskType::BroadCastMessage, "Nothing", true, 0, 0},  // nobody answers: no error
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.task));
        GameObject& lamp = Thing("Lamp");
        GameObject& bulb = Thing("Bulb", "Untagged", &lamp.transform());
        auto& lampHears = lamp.AddComponent<Receiver>();
        auto& bulbHears = bulb.AddComponent<Receiver>();
        // Activate needs a target that is off, which a search by name would not find.
        if (c.task == TaskType::Activate) lamp.SetActive(false);
        VexAction& action = OnCall("switch", [&](VexAction& a) {
            a.selectedTask = c.task;
            // With this method the target comes from a contact. None happens here, so the Target
            // assigned below is still in place when the task runs.
            a.findMethod = TargetFindMedhtod::byCollision;
            a.functionName = c.functionName;
        });
        action.Target = &lamp;
        Call("go");
        EXPECT_EQ(lamp.activeSelf(), c.lampOn);
        EXPECT_EQ(lampHears.calls, c.lampCalls);
        EXPECT_EQ(bulbHears.calls, c.bulbCalls);
        World::DestroyAll();
    }
}

// The target sits under a parent at (10, 0, 0) turned a quarter about y, 2 along the parent's forward.
class VexActionTransformTest : public VexActionTest {
protected:
    // The quarter turn makes the parent's forward point along world +x and its right along world
    // -z. The target's local (0, 0, 2) is thus world (12, 0, 0), and local and world results
    // differ in every test that moves it.
    GameObject& Target() {
        GameObject& parent = Thing("Parent");
        parent.transform().SetPosition({10, 0, 0});
        parent.transform().SetLocalEulerAngles({0, 90, 0});
        GameObject& target = Thing("Target", "Untagged", &parent.transform());
        target.transform().SetLocalPosition({0, 0, 2});
        return target;
    }
    // Leaves its mover in the scene, still listening for "go". A second Run without
    // World::DestroyAll in between would make the first mover act again, which is why each
    // scenario starts from a fresh Target.
    void Run(TaskType task, bool isLocal, const Vector3& position, const Vector3& rotation,
             const Vector3& scale = Vector3(1.0f)) {
        OnCall("mover", [&](VexAction& a) {
            a.selectedTask = task;
            a.findMethod = TargetFindMedhtod::byName;
            a.value = "Target";
            a.isLocal = isLocal;
            a.position = position;
            a.rotation = rotation;
            a.Scale = scale;
        });
        Call("go");
    }
};

// Compares with a small tolerance because positions and angles that pass through rotations do not
// come out exact.
void ExpectNear(const Vector3& got, const Vector3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

TEST_F(VexActionTransformTest, SetPositionWithIsLocalPlacesInWorldAndWithoutInTheParentsSpace) {
    Transform& t = Target().transform();
    ASSERT_NO_FATAL_FAILURE(ExpectNear(t.position(), {12, 0, 0}));
    Run(TaskType::SetPosition, true, {1, 2, 3}, {});
    ExpectNear(t.position(), {1, 2, 3});
    World::DestroyAll();

    Transform& u = Target().transform();
    Run(TaskType::SetPosition, false, {1, 2, 3}, {});
    ExpectNear(u.localPosition(), {1, 2, 3});
    // Local x of 1 runs along world -z and local z of 3 along world +x, so from the parent at (10,
    // 0, 0) the result is (10 + 3, 2, -1).
    ExpectNear(u.position(), {13, 2, -1});
}

TEST_F(VexActionTransformTest, SetRotationScaleAndTransformSetWhatTheyName) {
    Transform& t = Target().transform();
    Run(TaskType::SetRotation, true, {}, {0, 45, 0});
    ExpectNear(t.eulerAngles(), {0, 45, 0});
    World::DestroyAll();

    Transform& u = Target().transform();
    Run(TaskType::SetRotation, false, {}, {0, 45, 0});
    // The 45 degrees are set relative to the parent, whose own 90 add to them in world space.
    ExpectNear(u.eulerAngles(), {0, 135, 0});
    World::DestroyAll();

    Transform& v = Target().transform();
    // The position of (7, 7, 7) is a decoy: a scale task that also applied it would move the
    // target away from (12, 0, 0).
    Run(TaskType::SetScale, true, {7, 7, 7}, {}, {2, 3, 4});
    ExpectNear(v.localScale(), {2, 3, 4});
    ExpectNear(v.position(), {12, 0, 0});  // scale alone leaves it in place
    World::DestroyAll();

    Transform& w = Target().transform();
    Run(TaskType::SetTransfrom, false, {1, 0, 0}, {0, 30, 0}, {2, 2, 2});
    ExpectNear(w.localPosition(), {1, 0, 0});
    ExpectNear(w.localEulerAngles(), {0, 30, 0});
    ExpectNear(w.localScale(), {2, 2, 2});
}

TEST_F(VexActionTransformTest, TranslateAndRotateGoAlongOwnAxesUnlessIsLocal) {
    Transform& t = Target().transform();
    Run(TaskType::Translate, false, {0, 0, 1}, {});
    ExpectNear(t.position(), {13, 0, 0});  // its own forward is the world's +x
    World::DestroyAll();

    Transform& u = Target().transform();
    Run(TaskType::Translate, true, {0, 0, 1}, {});
    // Moves along world z this time, from (12, 0, 0), although the target itself faces +x.
    ExpectNear(u.position(), {12, 0, 1});
    World::DestroyAll();

    // A quarter about x: about its own x (world -z) the nose tips over; about the world's x it stays.
    Transform& v = Target().transform();
    Run(TaskType::Rotate, false, {}, {90, 0, 0});
    EXPECT_NEAR(std::abs(v.forward().y), 1.0f, 1e-4f);
    World::DestroyAll();

    Transform& w = Target().transform();
    Run(TaskType::Rotate, true, {}, {90, 0, 0});
    // The target faces along world x, the axis it turns about, so its forward is unchanged and
    // only its up vector, now lying along z, shows that it turned at all.
    ExpectNear(w.forward(), {1, 0, 0});
    EXPECT_NEAR(std::abs(w.up().z), 1.0f, 1e-4f);
}

// The two actions listen for different names, so each call sets off one of them: "go" removes the
// object that carries the action, "smash" removes the named target and leaves its breaker
// standing.
TEST_F(VexActionTest, DestroyTasksRemoveTheirObjectAtTheEndOfTheFrame) {
    OnCall("self", [](VexAction& a) { a.selectedTask = TaskType::DestroyThisObject; });
    Thing("Crate");
    OnCall("breaker", [](VexAction& a) {
        a.selectedTask = TaskType::DestroyTarget;
        a.findMethod = TargetFindMedhtod::byName;
        a.value = "Crate";
        a.ScriptName = "smash";
    });
    Call("go");
    Frames(1);
    EXPECT_EQ(GameObject::Find("self"), nullptr);
    EXPECT_NE(GameObject::Find("Crate"), nullptr);
    Call("smash");
    Frames(1);
    EXPECT_EQ(GameObject::Find("Crate"), nullptr);
    EXPECT_NE(GameObject::Find("breaker"), nullptr);
}

// The whole chain runs while the caller is being built. It keeps the default SelectionState and
// acts on waking, raising "lights off"; the answering action's "lights off now" contains that
// text, so it switches the lamp off.
TEST_F(VexActionTest, AScriptCallTaskRaisesItsNameForAnotherActionToAnswer) {
    GameObject& lamp = Thing("Lamp");
    OnCall("answer", [](VexAction& a) {
        a.ScriptName = "lights off now";
        a.selectedTask = TaskType::Deactivate;
        a.findMethod = TargetFindMedhtod::byName;
        a.value = "Lamp";
    });
    std::string heard;
    // Connected before the caller is built, since the event is raised during that build. The text
    // is copied into a string because the callback receives only a view of it.
    Connection spy(VexEvents::VexActionCall, [&](std::string_view s, const EventArgs&) { heard = s; });
    Build("caller", [](VexAction& a) {
        a.selectedTask = TaskType::VexActionScriptCall;
        a.ScriptName = "lights off";
    });
    EXPECT_EQ(heard, "lights off");
    EXPECT_FALSE(lamp.activeSelf());
}

// Covers the wait and its cancellation. Switching the object off drops the pending action, and
// switching it on again does not bring it back; destroying the object drops it too.
TEST_F(VexActionTest, ADelayedActionWaitsOnGameTimeAndIsDroppedWithItsObject) {
    struct Case {
        const char* name;
        std::function<void(VexAction&)> meanwhile;
        bool lampOff;
    };
    const Case cases[] = {
        {"left alone", [](VexAction&) {}, true},
        {"object switched off and on",
         [](VexAction& a) {
             a.gameObject().SetActive(false);
             a.gameObject().SetActive(true);
         },
         false},
        {"object destroyed", [](VexAction& a) { Object::Destroy(&a.gameObject()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& lamp = Thing("Lamp");
        VexAction& action = OnCall("timer", [](VexAction& a) {
            a.selectedTask = TaskType::Deactivate;
            a.findMethod = TargetFindMedhtod::byName;
            a.value = "Lamp";
            a.DelayInAction = 0.5f;
        });
        const float calledAt = Time::time;
        Call("go");
        EXPECT_TRUE(lamp.activeSelf()) << "not at once";
        Time::timeScale = 0.0f;
        Frames(60);
        EXPECT_TRUE(lamp.activeSelf()) << "paused game time holds it";
        // Must be restored before the loop below, which waits for game time to advance and would
        // never end at a scale of zero.
        Time::timeScale = 1.0f;
        c.meanwhile(action);
        while (Time::time < calledAt + 0.45f) Frames(1);
        EXPECT_TRUE(lamp.activeSelf());
        // The loop stopped at about 0.45 of the 0.5 second delay, where nothing may have happened
        // yet; these frames carry game time past the end of it.
        Frames(4);
        EXPECT_EQ(!lamp.activeSelf(), c.lampOff);
        World::DestroyAll();
    }
}

TEST_F(VexActionTest, AScriptCallThatWouldRaiseItsOwnNameIsRenamedWhenConfigured) {
    struct Case {
        ActionState state;
        TaskType task;
        std::string_view name;
    };
    // Only the first row has both halves of the loop, listening for a script call and raising one
    // under the same name, so only it is renamed. The other two rows each lack one half and keep
    // "echo".
    const Case cases[] = {
        {ActionState::ScriptCall, TaskType::VexActionScriptCall, VexAction::kDualScriptCall},
        {ActionState::ScriptCall, TaskType::SendMessage, "echo"},
        {ActionState::WhenEnabled, TaskType::VexActionScriptCall, "echo"},
    };
    for (const Case& c : cases) {
        VexAction& a = GameObject::Create("echo")->AddComponent<VexAction>();
        a.SelectionState = c.state;
        a.selectedTask = c.task;
        a.ScriptName = "echo";
        // Called by hand because this object is created outside the construction calls and its
        // fields are set only afterwards.
        a.Validate();
        EXPECT_EQ(a.ScriptName, c.name);
        World::DestroyAll();
    }
    // Scene data that skipped the check gets it on waking, so its own name cannot loop.
    VexAction& echo = OnCall("echo", [](VexAction& a) {
        a.selectedTask = TaskType::VexActionScriptCall;
        a.ScriptName = "echo";
    });
    EXPECT_EQ(echo.ScriptName, VexAction::kDualScriptCall);
    int heard = 0;
    Connection spy(VexEvents::VexActionCall, [&](std::string_view, const EventArgs&) { ++heard; });
    Call("echo");
    // One is the call made by the test itself. Had the action kept its name it would have answered
    // "echo" by raising "echo" again, without end.
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace lanehop::test
