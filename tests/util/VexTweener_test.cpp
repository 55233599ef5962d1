/*
 * Runs tweens on real objects and checks where the object stands, what was reported and when.
 * Build creates the object with its tween and a listener, the frames then drive it, and the
 * listener counts the OnComplete messages. Tweens are linear unless a test says otherwise, so each
 * expected position is a simple proportion. Tolerances allow for about one frame of movement,
 * because a frame seldom falls exactly on the time asked for.
 */
#include "util/VexTweener.h"

#include <functional>

#include "platform/engine/Transform.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

// Counts the completion messages an object receives.
class CompletionListener : public Component {
public:
    int calls = 0;
    float lastAt = 0.0f;
    void Awake() override {
        // Registered in Awake, so the listener is ready before the first frame can start a tween.
        RegisterMessage("OnComplete", [this] {
            ++calls;
            lastAt = Time::time;
        });
    }
};

// The object and listener members point to the latest Build only; a test with two tweens has to
// save the first pair itself.
class VexTweenerTest : public EngineFixture {
protected:
    // A tween on an object at pos, set up as scene data before the object wakes; starts next frame.
    VexTweener& Build(const Vector3& pos, const std::function<void(VexTweener&)>& setUp) {
        // Holds back waking until EndConstruction, so that the tween wakes with the fields from
        // setUp and not with its defaults.
        World::BeginConstruction();
        object = GameObject::Create("Banner");
        object->transform().SetPosition(pos);
        listener = &object->AddComponent<CompletionListener>();
        auto& t = object->AddComponent<VexTweener>();
        t.ease = Ease::Linear;
        setUp(t);
        World::EndConstruction();
        return t;
    }
    // Runs frames until game time reaches t (seconds after the tween's start).
    void RunTo(const VexTweener& tw, float t) {
        while (Time::time < tw.startTime + t) Frames(1);
    }
    float X() const { return object->transform().position().x; }

    GameObject* object = nullptr;
    CompletionListener* listener = nullptr;
};

// The sliders multiply the resting position to get the begin: x starts at 3 * 2 = 6 and y at 5 * 0
// = 0. Halfway x is 6 - 3 * 0.5 = 4.5.
TEST_F(VexTweenerTest, SliderPositionTweenStartsScaledOutAndEndsWhereTheObjectStood) {
    VexTweener& tw = Build({3, 5, 7}, [](VexTweener& t) {
        t.OutX = 2.0f;
        t.OutY = 0.0f;
    });
    Frames(2);
    EXPECT_NEAR(X(), 6.0f, 0.15f);
    EXPECT_NEAR(object->transform().position().y, 0.0f, 0.2f);
    RunTo(tw, 0.5f);
    EXPECT_NEAR(X(), 4.5f, 0.1f);
    EXPECT_EQ(listener->calls, 0);
    RunTo(tw, 1.1f);
    EXPECT_EQ(object->transform().position(), Vector3(3, 5, 7));
    EXPECT_EQ(listener->calls, 1);
    Frames(60);  // one cycle, one message, and the object stays at its finish
    EXPECT_EQ(listener->calls, 1);
    EXPECT_EQ(object->transform().position(), Vector3(3, 5, 7));
}

TEST_F(VexTweenerTest, DelayedTweenJumpsToItsBeginAndWaitsOnGameTime) {
    VexTweener& tw = Build({3, 0, 0}, [](VexTweener& t) {
        t.OutX = 2.0f;
        t.delayTime = 0.5f;
    });
    Frames(1);
    EXPECT_FLOAT_EQ(X(), 6.0f);
    Time::timeScale = 0.0f;  // paused: the delay and the move stand still
    Frames(90);
    EXPECT_FLOAT_EQ(X(), 6.0f);
    // Restored before RunTo, which waits on game time and would never return while the scale is
    // zero.
    Time::timeScale = 1.0f;
    RunTo(tw, 0.45f);
    EXPECT_FLOAT_EQ(X(), 6.0f);
    // The start time lies before the delay: 1.0 s is 0.5 s of waiting plus 0.5 s of movement, half
    // of the way from 6 to 3.
    RunTo(tw, 1.0f);
    EXPECT_NEAR(X(), 4.5f, 0.1f);
    RunTo(tw, 1.6f);
    EXPECT_FLOAT_EQ(X(), 3.0f);
    EXPECT_EQ(listener->calls, 1);
}

TEST_F(VexTweenerTest, LoopingTweenSendsItsMessageAtTheEndOfEveryCycle) {
    VexTweener& tw = Build({3, 0, 0}, [](VexTweener& t) {
        t.OutX = 2.0f;
        t.loopTween = true;
        t.timetoFinishTween = 0.5f;
    });
    Frames(1);
    float previous = tw.startTime;
    for (int cycle = 1; cycle <= 4; ++cycle) {
        while (listener->calls < cycle && Time::time < 10.0f) Frames(1);
        ASSERT_EQ(listener->calls, cycle);
        EXPECT_GT(listener->lastAt - previous, 0.5f);
        // The end is noticed on a frame, so a cycle may run over its 0.5 s by up to two frames but
        // never end early.
        EXPECT_LE(listener->lastAt - previous, 0.5f + 2 * kFrame);
        previous = listener->lastAt;
        Frames(1);
        // The move covers 3 in 0.5 s, or 0.2 per frame, so the tolerance admits one frame of the
        // new cycle.
        EXPECT_NEAR(X(), 6.0f, 0.25f);  // the next cycle starts from the begin again
    }
}

TEST_F(VexTweenerTest, ScaleTweenRunsItsRepeatCountButPositionTweenRunsOnce) {
    VexTweener& scale = Build({0, 0, 0}, [](VexTweener& t) {
        t.selectedType = TweenerType::Scale;
        t.tweenBegin = Vector3(0.0f);
        t.tweenFinish = Vector3(2.0f);
        t.tweenRepeatCount = 3;
        t.timetoFinishTween = 0.5f;
    });
    // The second Build overwrites both members, so the scale tween's pair is kept here.
    GameObject* scaled = object;
    CompletionListener* scaleListener = listener;
    Build({3, 0, 0}, [](VexTweener& t) {
        t.OutX = 2.0f;
        t.tweenRepeatCount = 3;
        t.timetoFinishTween = 0.5f;
    });
    Frames(60);  // 2 s: room for four cycles
    EXPECT_FALSE(scale.UseSlidersForPosition) << "only a position tween reads the sliders";
    EXPECT_EQ(scaleListener->calls, 3);
    // The repeat count was 3 here as well, but it does not apply to a position tween that is not
    // looping.
    EXPECT_EQ(listener->calls, 1);
    EXPECT_EQ(scaled->transform().localScale(), Vector3(2.0f));
    EXPECT_EQ(scale.tweenRepeat, 1);
}

// The begin is the current scale times ScaleAmount, 4 * 0.5 = 2, and the finish is the current
// scale. Both are taken when the tween starts, not when it is built.
TEST_F(VexTweenerTest, ScaleAmountDerivesTheBeginFromTheCurrentScale) {
    VexTweener& tw = Build({0, 0, 0}, [](VexTweener& t) {
        t.selectedType = TweenerType::Scale;
        t.useScaleAmount = true;
        t.ScaleAmount = 0.5f;
        t.timetoFinishTween = 0.5f;
    });
    object->transform().SetLocalScale(Vector3(4.0f));  // set before the first frame starts it
    Frames(1);
    EXPECT_EQ(tw.tweenBegin, Vector3(2.0f));
    EXPECT_EQ(tw.tweenFinish, Vector3(4.0f));
    RunTo(tw, 0.25f);
    EXPECT_NEAR(object->transform().localScale().x, 3.0f, 0.15f);
    RunTo(tw, 0.6f);
    EXPECT_EQ(object->transform().localScale(), Vector3(4.0f));
}

TEST_F(VexTweenerTest, BeginTweenTwiceWithinATenthOfASecondStartsOneCycle) {
    VexTweener& tw = Build({3, 0, 0}, [](VexTweener& t) { t.timetoFinishTween = 0.5f; });
    Frames(30);
    ASSERT_EQ(listener->calls, 1);
    object->SendMessage("beginTween");
    const float started = tw.startTime;
    // The message restarts the clock at once, without waiting for a frame.
    EXPECT_EQ(started, Time::time);
    Frames(2);
    object->SendMessage("beginTween");
    // Two frames are about 0.07 s, inside the tenth of a second, so the second request leaves the
    // running cycle alone.
    EXPECT_EQ(tw.startTime, started);
    Frames(30);
    EXPECT_EQ(listener->calls, 2);
    object->SendMessage("beginTween");  // well past the guard: a new cycle
    EXPECT_EQ(tw.startTime, Time::time);
}

TEST_F(VexTweenerTest, MessageGoesToTheReceiverAndAGoneReceiverIsNoError) {
    GameObject* other = GameObject::Create("Receiver");
    auto& otherListener = other->AddComponent<CompletionListener>();
    Build({3, 0, 0}, [&](VexTweener& t) {
        t.timetoFinishTween = 0.2f;
        t.reciver = other;
    });
    Frames(15);
    EXPECT_EQ(otherListener.calls, 1);
    // Naming a receiver replaces the tween's own object; it does not add to it.
    EXPECT_EQ(listener->calls, 0);

    Build({3, 0, 0}, [&](VexTweener& t) {
        t.timetoFinishTween = 0.2f;
        t.reciver = other;
    });
    // Goes before the 0.2 s are over, so the tween completes with its receiver gone. The message
    // is then dropped and does not fall back to the tween's own object.
    Object::Destroy(other);
    Frames(15);
    EXPECT_EQ(listener->calls, 0);
}

TEST_F(VexTweenerTest, SingleCycleTweenCanSwitchItselfOff) {
    VexTweener& tw = Build({3, 0, 0}, [](VexTweener& t) {
        t.timetoFinishTween = 0.2f;
        t.canDisableScript = true;
        t.tweenRepeatCount = 1;
    });
    Frames(15);
    EXPECT_EQ(listener->calls, 1);
    EXPECT_FALSE(tw.enabled());
    // A tween still enabled would pull the object back to 3; staying at 9 shows that it has
    // stopped writing.
    object->transform().SetPosition({9, 0, 0});
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 9.0f);  // no longer held at its finish
}

// With no time to divide by, the tween goes straight to its finish and still sends its one
// message.
TEST_F(VexTweenerTest, ZeroDurationPlacesTheFinishAtOnce) {
    Build({3, 0, 0}, [](VexTweener& t) {
        t.OutX = 2.0f;
        t.timetoFinishTween = 0.0f;
    });
    Frames(2);
    EXPECT_FLOAT_EQ(X(), 3.0f);
    EXPECT_EQ(listener->calls, 1);
}

TEST_F(VexTweenerTest, EnablingAgainReplaysTheTweenToTheSameFinish) {
    VexTweener& tw = Build({3, 0, 0}, [](VexTweener& t) { t.OutX = 2.0f; });
    Frames(45);
    ASSERT_EQ(listener->calls, 1);
    object->SetActive(false);
    Frames(5);
    object->SetActive(true);
    EXPECT_EQ(tw.enabledCount, 2);
    Frames(1);
    EXPECT_NEAR(X(), 6.0f, 0.15f);
    Frames(45);
    // The finish is 3 again, so the second run did not take the begin at 6 as its new resting
    // place.
    EXPECT_FLOAT_EQ(X(), 3.0f);
    EXPECT_EQ(listener->calls, 2);
}

TEST_F(VexTweenerTest, SwitchedOffHalfwayStillReturnsToItsOwnFinish) {
    // Without care the finish would be read from wherever the object stopped.
    Build({3, 0, 0}, [](VexTweener& t) {
        t.OutX = 2.0f;
        t.delayTime = 0.2f;
    });
    Frames(15);
    // 15 frames are 0.5 s: 0.2 s of delay and about 0.3 s of movement, which puts x near 5.1.
    EXPECT_GT(X(), 3.5f);
    object->SetActive(false);
    // Switching off moves the object to its finish at once. Left at 5.1, it would give the next
    // run a finish of 5.1 and a begin of 10.2.
    EXPECT_FLOAT_EQ(X(), 3.0f);
    Frames(5);
    object->SetActive(true);
    EXPECT_FLOAT_EQ(X(), 6.0f);
    Frames(60);
    EXPECT_FLOAT_EQ(X(), 3.0f);
}

}  // namespace
}  // namespace lanehop::test
