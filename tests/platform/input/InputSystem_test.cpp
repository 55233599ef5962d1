/*
 * Drives the input system by queueing raw key, pointer and touch events, running frames, and
 * reading the result from the static Input state. Events queued before a frame become that frame's
 * edges, held keys and touches, so the tests follow a queue, frame, check rhythm. Mouse button 0
 * and the first finger both feed one primary pointer, which shows up as a key, a mouse position
 * and a touch together. Because Input is shared by all the tests, the fixture resets it before and
 * after each one.
 */
#include "platform/input/InputSystem.h"

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

using Action = InputSystem::PointerAction;

class InputSystemTest : public EngineFixture {
protected:
    // The base set-up comes first, then the reset clears what is left in Input, and the system
    // joins the game loop last. The loop is given the address of a fixture member, so that member
    // has to live as long as frames are run.
    void SetUp() override {
        EngineFixture::SetUp();
        input.Reset();
        GameLoop::AddSystem(&input);
    }
    void TearDown() override {
        input.Reset();
        // The callback is static state and may hold references to a test's local variables, so it
        // must not survive the test.
        Input::SetPointerOverUiTest(nullptr);
        EngineFixture::TearDown();
    }
    static void Frame() { Frames(1); }

    InputSystem input;
};

// One letter per frame: D went down (and may be held), U went up, B both, H held, . nothing.
char KeyState(int code) {
    const bool down = Input::GetKeyDown(code);
    const bool up = Input::GetKeyUp(code);
    // Both edges in one frame do not tell their order, but the held state does: down then up ends
    // released (B), up then down ends held (b).
    if (down && up) return Input::GetKey(code) ? 'b' : 'B';
    // A press without a release must leave the key held, and a release without a press must leave
    // it free. A question mark shows a state that breaks this and matches no expected string.
    if (down) return Input::GetKey(code) ? 'D' : '?';
    if (up) return Input::GetKey(code) ? '?' : 'U';
    return Input::GetKey(code) ? 'H' : '.';
}

TEST_F(InputSystemTest, KeyStatesFollowTheEventsQueuedBeforeEachFrame) {
    struct Case {
        const char* name;
        std::vector<std::string> queued;  // per frame: 'd' down, 'u' up, in order
        std::string expected;
    };
    // In the third case the first frame gives D. The second queues up and then down, so both edges
    // show while the key ends held, which reads b, and the quiet third frame reads H.
    const Case cases[] = {
        {"press, hold, release", {"d", "", "", "u", ""}, "DHHU."},
        {"press and release between two frames", {"du", "", ""}, "B.."},
        {"release and press again between two frames", {"d", "ud", ""}, "DbH"},
        {"repeated downs while held add nothing", {"d", "d", "dd", "u"}, "DHHU"},
        {"a release without a press is ignored", {"u", "", "d"}, "..D"},
    };
    const int code = ToInt(KeyCode::Space);
    for (const Case& c : cases) {
        input.Reset();
        std::string seen;
        for (const std::string& frame : c.queued) {
            // The whole string is queued before one frame runs, so its letters share that frame
            // and their order matters.
            for (char q : frame) q == 'd' ? input.QueueKeyDown(code) : input.QueueKeyUp(code);
            Frame();
            seen += KeyState(code);
        }
        EXPECT_EQ(seen, c.expected) << c.name;
    }
}

TEST_F(InputSystemTest, MouseButtonsAreKeys323To325AndAnyKeyCountsThem) {
    // A pointer press also presses key 323, so button 0 can be read through either call.
    input.QueuePointer(Action::Down, 10.0f, 20.0f);
    input.QueueKeyDown(KeyCode::Mouse1);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyDown(323));
    EXPECT_TRUE(Input::GetMouseButton(1));
    EXPECT_FALSE(Input::GetMouseButton(2));
    EXPECT_TRUE(Input::anyKeyDown);
    // With nothing new queued the down edges vanish after one frame, while the held state stays.
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::anyKeyDown);
    EXPECT_TRUE(Input::anyKey);

    input.QueueKeyDown(326);  // a fourth button is a key of its own, not a mouse button
    Frame();
    EXPECT_TRUE(Input::GetKey(326));
    // Counting on from 323, button 3 would land on key 326, which is held at this point. The
    // button query must therefore refuse numbers above 2 instead of just adding an offset.
    EXPECT_FALSE(Input::GetMouseButton(3));
    EXPECT_FALSE(Input::GetMouseButton(-1));
    EXPECT_FALSE(Input::GetKey(-5));
    // The count is one past the last valid code, so this checks the upper bound as -5 checks the
    // lower.
    EXPECT_FALSE(Input::GetKey(kKeyCodeCount));
}

TEST_F(InputSystemTest, UpdateSeesTheInputOfItsOwnFrame) {
    struct Reader : Component {
        std::vector<int> downFrames;
        void Update() override {
            if (Input::GetKeyDown(KeyCode::DownArrow)) downFrames.push_back(Time::frameCount);
        }
    };
    auto& reader = GameObject::Create("reader")->AddComponent<Reader>();
    Frames(2);
    // Two frames have passed, so both events belong to frame 3. Update must see the press in that
    // same frame, though the key is already up again, and must not see it in frame 4.
    input.QueueKeyDown(KeyCode::DownArrow);
    input.QueueKeyUp(KeyCode::DownArrow);
    Frames(2);
    EXPECT_EQ(reader.downFrames, std::vector<int>{3});
}

TEST_F(InputSystemTest, MouseDragShowsAsTouchWithPhasesAndDeltas) {
    input.QueuePointer(Action::Move, 50.0f, 60.0f);  // moving without the button is no touch
    Frame();
    EXPECT_EQ(Input::touchCount, 0);
    EXPECT_EQ(Input::mousePosition, Vector3(50.0f, 60.0f, 0.0f));

    struct Step {
        Action action;
        bool queue;
        Vector2 at;
        TouchPhase phase;
        Vector2 delta;
    };
    // Deltas are measured from the previous frame's position: (130, 190) minus (100, 200) is (30,
    // -10). The release carries a move of its own, so Ended still reports (10, 0).
    const Step steps[] = {
        {Action::Down, true, {100, 200}, TouchPhase::Began, {0, 0}},
        {Action::Move, true, {130, 190}, TouchPhase::Moved, {30, -10}},
        {Action::Move, false, {130, 190}, TouchPhase::Stationary, {0, 0}},
        {Action::Move, true, {130, 190}, TouchPhase::Stationary, {0, 0}},  // same spot: not a move
        {Action::Up, true, {140, 190}, TouchPhase::Ended, {10, 0}},
    };
    for (const Step& s : steps) {
        // A step that queues nothing still runs a frame, which is how the touch becomes Stationary
        // without any event.
        if (s.queue) input.QueuePointer(s.action, s.at.x, s.at.y);
        Frame();
        ASSERT_EQ(Input::touchCount, 1) << "frame " << Time::frameCount;
        const Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.phase, s.phase) << "frame " << Time::frameCount;
        EXPECT_EQ(t.position, s.at);
        EXPECT_EQ(t.deltaPosition, s.delta);
        EXPECT_EQ(t.fingerId, 0);
        EXPECT_EQ(t.tapCount, 1);
        EXPECT_EQ(Input::mousePosition, Vector3(s.at, 0.0f));
    }
    Frame();
    EXPECT_EQ(Input::touchCount, 0);
    // Asking for a touch that does not exist yields one with finger id -1.
    EXPECT_EQ(Input::GetTouch(0).fingerId, -1);
}

TEST_F(InputSystemTest, ClickBetweenFramesShowsEveryTouchPhase) {
    // Both edges of the button land in one frame; the touch cannot show Began and Ended at once, so its end
    // follows in the next frame, and a second click waits behind it.
    input.QueuePointer(Action::Down, 10.0f, 10.0f);
    input.QueuePointer(Action::Up, 10.0f, 10.0f);
    input.QueuePointer(Action::Down, 12.0f, 10.0f);
    // The button takes all three events at once and ends held, with both edges set. The touch
    // needs three frames to play them back.
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    std::vector<TouchPhase> phases;
    std::vector<int> taps;
    for (int i = 0; i < 3; ++i) {
        if (i > 0) Frame();
        ASSERT_EQ(Input::touchCount, 1);
        phases.push_back(Input::GetTouch(0).phase);
        taps.push_back(Input::GetTouch(0).tapCount);
    }
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began}));
    EXPECT_EQ(taps, (std::vector<int>{1, 1, 2}));
    // This is the frame where the second touch shows Began, so touch phases can lag behind the
    // button edges.
    EXPECT_FALSE(Input::GetMouseButtonDown(0));  // the button itself went down only once in those frames
}

TEST_F(InputSystemTest, TapCountGrowsOnlyForQuickNearbyPresses) {
    struct Case {
        const char* name;
        int gapFrames;      // frames between the first release and the second press
        Vector2 second;     // where the second press lands; the first is at (100, 100)
        Vector2 firstUpAt;  // where the first press was released
        int tapCount;
    };
    // The near press lands about 11 pixels from the first and counts; 25 pixels does not. In the
    // drag case the second press lands exactly on the release point, yet the 40 pixels travelled
    // while the button was down keep the first press from counting as a tap.
    const Case cases[] = {
        {"quick and near", 3, {110, 105}, {100, 100}, 2},
        {"too late", 12, {100, 100}, {100, 100}, 1},
        {"too far", 3, {125, 100}, {100, 100}, 1},
        {"the first press was a drag", 3, {140, 100}, {140, 100}, 1},
    };
    for (const Case& c : cases) {
        input.Reset();
        input.QueuePointer(Action::Down, 100.0f, 100.0f);
        Frame();
        input.QueuePointer(Action::Up, c.firstUpAt.x, c.firstUpAt.y);
        // The first of these frames delivers the release, and the second press arrives in the
        // frame after the last of them.
        Frames(c.gapFrames);
        input.QueuePointer(Action::Down, c.second.x, c.second.y);
        Frame();
        ASSERT_EQ(Input::touchCount, 1) << c.name;
        EXPECT_EQ(Input::GetTouch(0).tapCount, c.tapCount) << c.name;
        input.QueuePointer(Action::Up, c.second.x, c.second.y);
        Frame();
    }
    // A third quick press counts on.
    Frames(2);
    // The last case ended at (140, 100), 40 pixels away, so this press starts again at 1. The two
    // that follow at the same spot bring the count to 2 and 3.
    input.QueuePointer(Action::Down, 100.0f, 100.0f);
    Frame();
    input.QueuePointer(Action::Up, 100.0f, 100.0f);
    Frames(2);
    input.QueuePointer(Action::Down, 100.0f, 100.0f);
    Frame();
    input.QueuePointer(Action::Up, 100.0f, 100.0f);
    Frames(2);
    input.QueuePointer(Action::Down, 100.0f, 100.0f);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).tapCount, 3);
}

TEST_F(InputSystemTest, FirstFingerDrivesThePrimaryPointerAndFingerIdsAreReused) {
    // The caller's ids can be any numbers; Input hands out small finger ids from 0 in order of
    // arrival.
    input.QueueTouch(501, TouchPhase::Began, 10.0f, 20.0f);
    input.QueueTouch(502, TouchPhase::Began, 300.0f, 400.0f);
    Frame();
    ASSERT_EQ(Input::touchCount, 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition, Vector3(10.0f, 20.0f, 0.0f));

    input.QueueTouch(502, TouchPhase::Moved, 310.0f, 400.0f);  // not the primary finger
    input.QueueTouch(501, TouchPhase::Moved, 15.0f, 25.0f);
    Frame();
    EXPECT_EQ(Input::mousePosition, Vector3(15.0f, 25.0f, 0.0f));

    // An ended touch stays listed for the frame that reports it. After that its slot in the list
    // and its finger id are free.
    input.QueueTouch(501, TouchPhase::Ended, 15.0f, 25.0f);
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    input.QueueTouch(503, TouchPhase::Began, 50.0f, 50.0f);
    Frame();
    ASSERT_EQ(Input::touchCount, 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);  // the second finger keeps its number
    EXPECT_EQ(Input::GetTouch(1).fingerId, 0);  // the new one takes the free one
    // With finger 501 gone no finger is primary, so the next one to land takes the role. Finger
    // 502, already down, is not promoted.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Vector2 at;
    // The lookup goes by finger id, not by list index: id 0 is the second entry in the list here.
    ASSERT_TRUE(Input::TryGetPointerPosition(0, at));
    EXPECT_EQ(at, Vector2(50.0f, 50.0f));
    EXPECT_FALSE(Input::TryGetPointerPosition(7, at));

    // Cancelling a finger that is not primary leaves the primary button held.
    input.QueueTouch(502, TouchPhase::Canceled, 310.0f, 400.0f);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputSystemTest, TouchesBeyondTheLimitAreDropped) {
    for (int i = 0; i < Input::kMaxTouches + 2; ++i) input.QueueTouch(i, TouchPhase::Began, 1.0f * i, 0.0f);
    Frame();
    EXPECT_EQ(Input::touchCount, Input::kMaxTouches);
    // The end of a dropped touch must not remove a tracked one. Finger 0 shows Ended in the first
    // frame and is gone in the second, leaving one fewer than the limit.
    input.QueueTouch(Input::kMaxTouches + 1, TouchPhase::Ended, 0.0f, 0.0f);  // never tracked
    input.QueueTouch(0, TouchPhase::Ended, 0.0f, 0.0f);
    Frames(2);
    EXPECT_EQ(Input::touchCount, Input::kMaxTouches - 1);
}

TEST_F(InputSystemTest, PointerOverUiAsksTheWidgetKit) {
    EXPECT_FALSE(Input::IsPointerOverGameObject());
    std::vector<int> asked;
    Input::SetPointerOverUiTest([&asked](int id) {
        asked.push_back(id);
        return id == Input::kMousePointerId;
    });
    EXPECT_TRUE(Input::IsPointerOverGameObject());
    EXPECT_FALSE(Input::IsPointerOverGameObject(0));
    // Without an argument the question is about the mouse pointer, id -1, and the test function is
    // called once per question.
    EXPECT_EQ(asked, (std::vector<int>{-1, 0}));
    Input::SetPointerOverUiTest(nullptr);
    EXPECT_FALSE(Input::IsPointerOverGameObject());
}

TEST_F(InputSystemTest, ResetForgetsStateAndQueuedEvents) {
    input.QueueKeyDown(KeyCode::A);
    input.QueuePointer(Action::Down, 5.0f, 5.0f);
    Frame();
    // Acceleration is written straight to Input without going through the queue, and the reset
    // must clear it as well.
    Input::acceleration = Vector3(0.1f, -0.2f, -1.0f);
    input.QueueKeyDown(KeyCode::B);
    input.Reset();
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_EQ(Input::touchCount, 0);
    EXPECT_EQ(Input::acceleration, Vector3(0.0f));
    // The frame is needed to show that B was dropped from the queue; before it, B could not have
    // been seen anyway.
    Frame();
    EXPECT_FALSE(Input::GetKey(KeyCode::B));
    EXPECT_FALSE(Input::anyKey);
}

}  // namespace
}  // namespace lanehop::test
