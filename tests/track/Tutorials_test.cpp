// The swipe tutorial of the first two runs, on a real run: it waits for each swipe in order, then a
// throw, and hands over to the countdown that starts the run's schedule.
#include "track/Tutorials.h"

#include "core/PrefsKeys.h"
#include "platform/render/Texture.h"
#include "platform/ui/UILabel.h"
#include "support/GameSceneFixture.h"
#include "track/CountDown.h"

namespace lanehop::test {
namespace {

class TutorialsTest : public GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        pc = StartRun(0);
        WaitUntilPlaying();
        Frames(5);
        PrefsStore::SetInt(PrefsKeys::Tutorials, 0);  // the lessons these tests build are a new player's
        in = InputController::Static;
        ASSERT_NE(in, nullptr);
        ASSERT_NE(pc, nullptr);
    }
    // The in-run screen's tutorial part, built hidden; Open shows it as the screen does.
    Tutorials& Build() {
        screen = GameObject::Create("TutorialScreen");
        screen->SetActive(false);
        Transform* s = &screen->transform();
        tutorialParent = GameObject::Create("TutorialParent", s);
        hudObj = GameObject::Create("HUDPanel");
        left = GameObject::Create("SwipeLeft", &tutorialParent->transform());
        right = GameObject::Create("SwipeRight", &tutorialParent->transform());
        up = GameObject::Create("SwipeUp", &tutorialParent->transform());
        down = GameObject::Create("SwipeDown", &tutorialParent->transform());
        for (GameObject* arrow : {left, right, up, down}) arrow->SetActive(false);
        label = &GameObject::Create("SwipeInfo", &tutorialParent->transform())->AddComponent<UILabel>();
        Tutorials& t = screen->AddComponent<Tutorials>();
        t.swipeInfo = label;
        t.tutorialParent = tutorialParent;
        t.hud = hudObj;
        t.swipeLeft_Obj = left;
        t.swiperight_Obj = right;
        t.swipeUp_Obj = up;
        t.swipeDown_Obj = down;
        return t;
    }
    void Open() {
        screen->SetActive(true);
        Frames(1);
    }
    void Swipe(float dx, float dy) {
        input.QueuePointer(InputSystem::PointerAction::Down, 500, 800);
        Frames(1);
        input.QueuePointer(InputSystem::PointerAction::Move, 500 + dx, 800 + dy);
        Frames(1);
        input.QueuePointer(InputSystem::PointerAction::Up, 500 + dx, 800 + dy);
        Frames(1);
    }
    // Which arrow shows: "" for none.
    std::string Arrow() const {
        std::string shown;
        for (GameObject* a : {left, right, up, down}) {
            if (a->activeSelf()) shown += a->name;
        }
        return shown;
    }

    PlayerController* pc = nullptr;
    InputController* in = nullptr;
    GameObject* screen = nullptr;
    GameObject* tutorialParent = nullptr;
    GameObject* hudObj = nullptr;
    GameObject *left = nullptr, *right = nullptr, *up = nullptr, *down = nullptr;
    UILabel* label = nullptr;
};

TEST_F(TutorialsTest, FirstRunWaitsForEachSwipeInOrderThenAThrow) {
    Tutorials& t = Build();
    Open();
    EXPECT_TRUE(t.showTuto);
    EXPECT_FALSE(hudObj->activeSelf());
    EXPECT_EQ(Arrow(), "SwipeLeft");
    EXPECT_EQ(label->text, "Swipe to Move");
    EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::Tutorials), 1);

    struct Step {
        float dx, dy;
        const char* arrowAfter;
        const char* textAfter;
    };
    const Step steps[] = {
        {-150, 0, "SwipeRight", "Swipe to Move"},
        {150, 0, "SwipeUp", "Swipe up to Jump"},
        {0, 150, "SwipeDown", "Swipe Down to Roll"},
        {0, -150, "", "Single Tap to throw Ball"},
    };
    for (const Step& s : steps) {
        Swipe(s.dx, s.dy);
        Frames(1);
        EXPECT_EQ(Arrow(), s.arrowAfter);
        EXPECT_EQ(label->text, s.textAfter);
        EXPECT_FALSE(in->swipeLeft || in->swipeRight || in->swipeUp || in->swipeDown)
            << "each swipe is consumed by its step";
    }
    EXPECT_TRUE(t.doubleTap);
    EXPECT_TRUE(t.enabled());
    Frames(10);
    EXPECT_TRUE(t.enabled());  // nothing thrown yet

    in->ThrowShuriken();
    Frames(1);
    EXPECT_FALSE(t.enabled());
    EXPECT_FALSE(t.showTuto);
    EXPECT_EQ(label->text, "");
    EXPECT_TRUE(hudObj->activeSelf());
    EXPECT_FALSE(tutorialParent->activeSelf());
}

TEST_F(TutorialsTest, ArrowKeysStandInForTheSwipes) {
    Tutorials& t = Build();
    Open();
    const KeyCode keys[] = {KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow, KeyCode::DownArrow};
    const char* after[] = {"SwipeRight", "SwipeUp", "SwipeDown", ""};
    for (int k = 0; k < 4; ++k) {
        Tap(keys[k]);
        EXPECT_EQ(Arrow(), after[k]) << k;
    }
    EXPECT_TRUE(t.doubleTap);
}

TEST_F(TutorialsTest, ASwipeOutOfTurnWaitsForItsStepAndAnEarlyThrowEndsItOnlyAfterTheRoll) {
    Tutorials& t = Build();
    Open();
    Swipe(0, 150);  // up while left is awaited: the runner still jumps
    in->ThrowShuriken();
    Frames(2);
    EXPECT_EQ(Arrow(), "SwipeLeft");
    EXPECT_TRUE(in->swipeUp);  // kept for its step
    EXPECT_TRUE(in->stopTutorial);
    Swipe(-150, 0);
    Swipe(150, 0);
    // The up step is reached and taken by the earlier swipe without another one.
    for (int f = 0; f < 3 && Arrow() != "SwipeDown"; ++f) Frames(1);
    EXPECT_EQ(Arrow(), "SwipeDown");
    EXPECT_FALSE(in->swipeUp);
    EXPECT_TRUE(t.enabled());
    Swipe(0, -150);
    Frames(1);
    EXPECT_FALSE(t.enabled());  // the early throw ends it as soon as the throw step is reached
    EXPECT_TRUE(hudObj->activeSelf());
}

TEST_F(TutorialsTest, ShownOnTheFirstTwoRunsOnly) {
    struct Case {
        int stored;
        bool shown;
        int storedAfter;
    };
    const Case cases[] = {{0, true, 1}, {1, true, 2}, {2, false, 2}, {7, false, 7}};
    for (const Case& c : cases) {
        PrefsStore::SetInt(PrefsKeys::Tutorials, c.stored);
        Tutorials& t = Build();
        hudObj->SetActive(!c.shown);  // so that either way the HUD has to change
        Open();
        EXPECT_EQ(t.showTuto, c.shown) << c.stored;
        EXPECT_EQ(t.enabled(), c.shown) << c.stored;
        EXPECT_EQ(hudObj->activeSelf(), !c.shown) << c.stored;
        EXPECT_EQ(tutorialParent->activeSelf(), c.shown) << c.stored;
        EXPECT_EQ(label->text, c.shown ? "Swipe to Move" : "") << c.stored;
        EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::Tutorials), c.storedAfter) << c.stored;
        Object::Destroy(screen);
        Object::Destroy(hudObj);
        Frames(1);
    }
}

TEST_F(TutorialsTest, TheEndOfTheTutorialLeadsThroughTheCountdownToTheRunSchedule) {
    Tutorials& t = Build();
    CountDown& c = GameObject::Create("CountDown", &hudObj->transform())->AddComponent<CountDown>();
    Handle<GameObject> countdown(&c.gameObject());
    for (int k = 0; k < CountDown::kSteps; ++k) c.CountDownTextures.push_back(Texture::Solid(Colors::white));
    GameObject* counters = GameObject::Create("HudCounters");
    counters->SetActive(false);
    c.hudParent = counters;
    hudObj->SetActive(false);
    Open();
    // The bike road's schedule shows the countdown's start call; the run's own timers go first.
    GameController* gc = GameController::Static;
    gc->currentWorld = Worlds::world4;
    gc->CancelInvoke("GeneratePowerUps");
    for (KeyCode k : {KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow, KeyCode::DownArrow}) Tap(k);
    EXPECT_EQ(c.i, 0);  // the countdown waits for the tutorial
    in->ThrowShuriken();
    Frames(2);
    EXPECT_FALSE(t.enabled());
    EXPECT_EQ(c.i, 1);
    Frames(4 * 30 + 5);
    EXPECT_FALSE(countdown);
    EXPECT_TRUE(counters->activeSelf());
    EXPECT_TRUE(gc->IsInvoking("GeneratePowerUps"));
    gc->currentWorld = Worlds::world1;
}

}  // namespace
}  // namespace lanehop::test
