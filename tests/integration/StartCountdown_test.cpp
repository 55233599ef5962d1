// The start of a run in the real game scene: the swipe tutorial of the first runs, then the
// countdown "3", "2", "1", "GO" over the HUD, whose end starts the run controller's schedule.
#include <functional>
#include <string>
#include <vector>

#include "content/ui/CountdownSprite.h"
#include "content/ui/TutorialContent.h"
#include "core/PrefsKeys.h"
#include "platform/render/Texture.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISprite.h"
#include "runner/AutoPilot.h"
#include "support/GameSceneFixture.h"
#include "track/CountDown.h"
#include "track/Tutorials.h"

namespace lanehop::test {
namespace {

constexpr int kFrameCap = 30 * 20;  // frames: far more than the tutorial by keys and the countdown take

class StartCountdownTest : public GameSceneFixture {
protected:
    void TearDown() override {
        AutoPilot::input = nullptr;
        GameSceneFixture::TearDown();
    }

    // Loads the game scene with the tutorial in the run's panel, ahead of the HUD, as the scene has it.
    void Load(int chapter) {
        GameData::CurrentScenePlayer = chapter;
        SceneManager::LoadImmediately(GameSceneContent::kSceneName);
        Frames(1);
        GameObject* panel = MainMenuScreens::main->HudMenuParent.get();
        ASSERT_NE(panel, nullptr);
        Transform* hudT = panel->transform().Find("HUD");
        ASSERT_NE(hudT, nullptr);
        hud = &hudT->gameObject();
        std::vector<Tutorials*> found;
        panel->GetComponentsInChildren<Tutorials>(found, true);
        tutorial = found.empty() ? nullptr : found[0];
        if (!tutorial) {
            tutorial = &TutorialContent::Build(*panel);
            tutorial->transform().SetSiblingIndex(0);
            tutorial->hud = hud;
        }
        std::vector<CountDown*> countdowns;
        hud->GetComponentsInChildren<CountDown>(countdowns, true);
        ASSERT_EQ(countdowns.size(), 1u);
        countdown = countdowns[0];
        view = countdown->gameObject().GetComponent<CountdownSprite>();
        ASSERT_NE(view, nullptr);
    }
    void Play() {
        MainMenuScreens::main->OnButtunClick("PlayButton");
        Frames(1);
    }
    bool CountdownLive() const { return countdown.get() && countdown->gameObject().activeInHierarchy(); }
    // The picture the countdown shows now, by name; "" when none shows.
    std::string Shown() const {
        if (!CountdownLive()) return "";
        const UISprite* s = view->picture.get();
        return s && s->enabled() && s->texture ? s->texture->name : "";
    }
    std::string Arrow() const {
        for (const Handle<GameObject>* a : {&tutorial->swipeLeft_Obj, &tutorial->swiperight_Obj,
                                            &tutorial->swipeUp_Obj, &tutorial->swipeDown_Obj}) {
            if (a->get() && (*a)->activeInHierarchy()) return (*a)->name;
        }
        return "";
    }
    bool TutorialShown() const { return tutorial->tutorialParent->activeInHierarchy(); }
    void FramesUntil(const std::function<bool()>& done) {
        for (int i = 0; i < kFrameCap && !done(); ++i) Frames(1);
    }
    // Runs the countdown out; returns the pictures in the order they came, and the run controller's
    // obstacle stop as it was once the countdown had gone (set again at "GO", so only its end clears it).
    std::vector<std::string> WatchCountdown(bool& stoppedAfter) {
        std::vector<std::string> seen;
        FramesUntil([&] { return CountdownLive(); });
        while (CountdownLive() && seen.size() < 8) {
            const std::string now = Shown();
            if (!now.empty() && (seen.empty() || seen.back() != now)) {
                seen.push_back(now);
                if (now == "CountdownGo") GameController::Static->stopObsticalIns = true;
            }
            Frames(1);
        }
        Frames(5);
        stoppedAfter = GameController::Static->stopObsticalIns;
        return seen;
    }

    GameObject* hud = nullptr;
    Tutorials* tutorial = nullptr;
    Handle<CountDown> countdown;
    CountdownSprite* view = nullptr;
};

const std::vector<std::string> kPictures = {"Countdown3", "Countdown2", "Countdown1", "CountdownGo"};

// A player past the tutorial: every chapter counts down over the HUD, then the schedule starts.
TEST_F(StartCountdownTest, EveryChapterCountsThreeTwoOneGoOverTheHudThenTheRunPlays) {
    for (int chapter = 0; chapter < 4; ++chapter) {
        TearDown();
        SetUp();
        PrefsStore::SetInt(PrefsKeys::Tutorials, Tutorials::kShownRuns + 1);
        Load(chapter);
        Play();
        EXPECT_FALSE(CountdownLive()) << "the countdown waits for the HUD, a second after Play";
        bool stopped = true;
        EXPECT_EQ(WatchCountdown(stopped), kPictures) << "chapter " << chapter;
        EXPECT_FALSE(stopped) << "the countdown's end starts the schedule, chapter " << chapter;
        EXPECT_FALSE(countdown.get()) << "the countdown object is gone";
        EXPECT_TRUE(hud->activeInHierarchy());
        EXPECT_FALSE(TutorialShown());
        EXPECT_EQ(GameController::Static->currentGameState, GameState::Playing);
        EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::Tutorials), Tutorials::kShownRuns + 1);
    }
}

TEST_F(StartCountdownTest, EachPicturePunchesInLargeAndSettlesGoAtHalfTheDigitsSize) {
    PrefsStore::SetInt(PrefsKeys::Tutorials, Tutorials::kShownRuns + 1);
    Load(0);
    Play();
    FramesUntil([&] { return Shown() == "Countdown3"; });
    const UIRect& rect = *view->rect;
    const float atStep = rect.scale;
    Frames(20);  // two thirds of a second: settled, before the fade
    EXPECT_GT(atStep, 1.3f);
    EXPECT_FLOAT_EQ(rect.scale, 1.0f);
    EXPECT_FLOAT_EQ(view->picture->color.a, 1.0f);
    FramesUntil([&] { return Shown() == "CountdownGo"; });
    Frames(20);
    EXPECT_FLOAT_EQ(rect.scale, 0.5f);
}

// The first two runs of an installation teach the swipes by their keys, then count down; the third
// goes straight to the HUD.
TEST_F(StartCountdownTest, TheFirstTwoRunsTeachTheSwipesTheThirdDoesNot) {
    PrefsStore::SetInt(PrefsKeys::Tutorials, 0);
    for (int run = 1; run <= 3; ++run) {
        Load(0);
        Play();
        FramesUntil([&] { return hud->activeInHierarchy() || TutorialShown(); });
        if (run == 3) {
            EXPECT_FALSE(TutorialShown());
            EXPECT_TRUE(hud->activeInHierarchy());
            EXPECT_TRUE(CountdownLive()) << "the countdown starts with the HUD";
            break;
        }
        ASSERT_TRUE(TutorialShown()) << "run " << run;
        EXPECT_FALSE(hud->activeInHierarchy()) << "the HUD and its countdown wait for the tutorial";
        EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::Tutorials), run);
        struct Step {
            KeyCode key;
            const char* arrowAfter;
            const char* textAfter;
        };
        EXPECT_EQ(Arrow(), "SwipeLeft");
        EXPECT_EQ(tutorial->swipeInfo->text, "Swipe to Move");
        const Step steps[] = {{KeyCode::LeftArrow, "SwipeRight", "Swipe to Move"},
                              {KeyCode::RightArrow, "SwipeUp", "Swipe up to Jump"},
                              {KeyCode::UpArrow, "SwipeDown", "Swipe Down to Roll"},
                              {KeyCode::DownArrow, "", "Single Tap to throw Ball"}};
        for (const Step& s : steps) {
            Tap(KeyCode::Space);  // not a step: nothing moves on
            Tap(s.key);
            EXPECT_EQ(Arrow(), s.arrowAfter) << "run " << run;
            EXPECT_EQ(tutorial->swipeInfo->text, s.textAfter);
        }
        // Only the throw step brings up the throw control, since the HUD's own is hidden.
        const Transform* pad = hud->transform().parent()->Find("Tutorial/TutorialPanel/TutorialThrow");
        ASSERT_NE(pad, nullptr);
        Frames(1);
        EXPECT_TRUE(pad->gameObject().activeInHierarchy());
        EXPECT_FALSE(CountdownLive());
        InputController::Static->ThrowShuriken();
        Frames(2);
        EXPECT_FALSE(TutorialShown());
        EXPECT_TRUE(hud->activeInHierarchy());
        EXPECT_EQ(Shown(), "Countdown3") << "the countdown follows the tutorial";
    }
    EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::Tutorials), 2);
}

// A fresh installation under the built-in player: it answers the tutorial with its keys, the
// countdown runs and the run goes on with the HUD up.
TEST_F(StartCountdownTest, TheBuiltInPlayerAnswersTheTutorialOnAFreshInstallation) {
    AutoPilot::input = &input;
    PrefsStore::SetInt(PrefsKeys::Tutorials, 0);
    Load(0);
    AutoPilot& pilot = GameObject::Create("AutoPilot")->AddComponent<AutoPilot>();
    pilot.startDelay = 0.0f;
    FramesUntil([&] { return TutorialShown(); });
    ASSERT_TRUE(TutorialShown());
    bool stopped = true;
    EXPECT_EQ(WatchCountdown(stopped), kPictures);
    EXPECT_FALSE(stopped);
    EXPECT_FALSE(TutorialShown());
    EXPECT_TRUE(hud->activeInHierarchy());
    EXPECT_EQ(GameController::Static->currentGameState, GameState::Playing);
    const PlayerController* pc = InputController::Static->playerScript.get();
    ASSERT_NE(pc, nullptr);
    EXPECT_EQ(pc->CurrentState, PlayerStates::PlayerAlive);
}

}  // namespace
}  // namespace lanehop::test
