// The loading screen against a stand-in scene that loads at once: how the bar fills, when the switch
// comes, and the one interstitial of a visit.
#include "menus/StartScreen.h"

#include <algorithm>
#include <string>

#include "menus/TestAds.h"
#include "platform/engine/Engine.h"
#include "platform/ui/UISlider.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

// Measures the loading screen in frames of a thirtieth of a second. The fixture registers a
// loading scene and an empty target whose builder only counts, so a count above 0 means the switch
// has happened. RunVisit loads the first scene, steps until the target is built and reports when
// the bar was full and when the switch came. The ad tests put a manager backed by TestAds in place
// before the visit starts.
constexpr const char* kLoadingScene = "StartScreenTest.Loading";
constexpr const char* kTarget = "StartScreenTest.Target";

class StartScreenTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ads.Install();
        targetBuilds = 0;
        SceneManager::Register(kTarget, -1, [] { ++targetBuilds; });
        // The builder reads speed and exitFade when the scene loads, not here, so a test may
        // change them after SetUp as long as it does so before RunVisit.
        SceneManager::Register(kLoadingScene, -1, [this] { BuildLoading(); });
    }
    void TearDown() override {
        EngineFixture::TearDown();
        ads.Uninstall();
        Time::timeScale = 1.0f;
    }

    void BuildLoading() {
        GameObject* root = GameObject::Create("Loading");
        bar = &GameObject::Create("Bar", &root->transform())->AddComponent<UISlider>();
        auto& s = root->AddComponent<StartScreen>();
        s.FirstLevel = kTarget;
        s.ProgressBarSpeed = speed;
        s.ExitFadeDuration = exitFade;
        s.LoadingProgressBar = bar.get();
        screen = &s;
    }

    // Frames of the loading scene until the target is built, noting when the bar first stood full.
    struct Visit {
        // Frames are counted from 1 after the load; -1 means it did not happen within maxFrames.
        int fullAt = -1;
        int switchedAt = -1;
        float fastestStep = 0.0f;  // of the bar, per frame
    };
    Visit RunVisit(int maxFrames = 200) {
        SceneManager::LoadImmediately(kLoadingScene);
        Visit v;
        float before = 0.0f;
        for (int frame = 1; frame <= maxFrames && targetBuilds == 0; ++frame) {
            Frames(1);
            // Checked before the bar is read, because the bar belongs to the scene that has just
            // been left.
            if (targetBuilds > 0) {
                v.switchedAt = frame;
                break;
            }
            const float now = bar->value();
            v.fastestStep = std::max(v.fastestStep, now - before);
            before = now;
            if (v.fullAt < 0 && now == 1.0f) v.fullAt = frame;
        }
        return v;
    }

    // Static, so it outlives each fixture object and SetUp has to set it back to 0. A second
    // RunVisit without that would end before its first frame.
    static inline int targetBuilds = 0;
    float speed = 2.0f;
    float exitFade = 0.2f;
    Handle<UISlider> bar;
    Handle<StartScreen> screen;
    TestAds ads;
};

TEST_F(StartScreenTest, ApproachMovesTowardTheTargetAndNeverPastIt) {
    struct Case {
        float from, to, amount, expected;
    };
    // Both directions, with and without overshoot: 0.9 + 0.25 would be 1.15 and stops at 1, 0.1 -
    // 0.25 would be -0.15 and stops at 0.
    for (const Case& c :
         {Case{0.0f, 1.0f, 0.25f, 0.25f}, Case{0.9f, 1.0f, 0.25f, 1.0f}, Case{1.0f, 0.0f, 0.25f, 0.75f},
          Case{0.1f, 0.0f, 0.25f, 0.0f}, Case{0.5f, 0.5f, 0.25f, 0.5f}}) {
        EXPECT_FLOAT_EQ(StartScreen::Approach(c.from, c.to, c.amount), c.expected)
            << c.from << " -> " << c.to << " by " << c.amount;
    }
}

// The stand-in loads at once, so the bar's own speed sets the pace: full no sooner than 1 / speed
// seconds after the start, and the switch ExitFadeDuration later.
TEST_F(StartScreenTest, AnInstantLoadStillFillsTheBarAtItsSpeedAndSwitchesAfterTheWait) {
    struct Case {
        float speed, exitFade;
    };
    for (const Case& c : {Case{2.0f, 0.2f}, Case{1.0f, 0.2f}, Case{2.0f, 0.5f}}) {
        TearDown();
        SetUp();
        speed = c.speed;
        exitFade = c.exitFade;
        const Visit v = RunVisit();
        // Adding 0.5 before the cast rounds to the nearest frame. Speed 2 gives 15 frames to fill
        // and a wait of 0.2 s gives 6, so the bar must be full at frame 15 to 18 and the switch 6
        // to 8 frames after that.
        const int fillFrames = static_cast<int>(30.0f / c.speed + 0.5f);
        const int waitFrames = static_cast<int>(30.0f * c.exitFade + 0.5f);
        EXPECT_LE(v.fastestStep, c.speed / 30.0f + 1e-5f) << c.speed;
        EXPECT_GE(v.fullAt, fillFrames) << c.speed;
        EXPECT_LE(v.fullAt, fillFrames + 3) << c.speed;
        EXPECT_GE(v.switchedAt - v.fullAt, waitFrames) << c.exitFade;
        EXPECT_LE(v.switchedAt - v.fullAt, waitFrames + 2) << c.exitFade;
        EXPECT_EQ(targetBuilds, 1);
        EXPECT_EQ(SceneManager::GetActiveScene().name, kTarget);
    }
}

TEST_F(StartScreenTest, TheBarAndTheWaitRunOnRealTime) {
    // On scaled time the bar would stand still and fullAt stay -1. On real time the defaults need
    // 15 + 6 = 21 frames, which leaves four to spare below 25.
    Time::timeScale = 0.0f;
    const Visit v = RunVisit();
    EXPECT_GE(v.fullAt, 15);
    EXPECT_GT(v.switchedAt, v.fullAt);
    EXPECT_LE(v.switchedAt, 25);
}

TEST_F(StartScreenTest, FixesTheFrameRateAtThirty) {
    // Starts from another rate, so the 30 must come from the screen.
    Application::targetFrameRate = 60;
    SceneManager::LoadImmediately(kLoadingScene);
    Frames(1);
    EXPECT_EQ(Application::targetFrameRate, 30);
}

TEST_F(StartScreenTest, AnUnknownSceneKeepsTheScreenUpAndSaysSo) {
    // Takes the place of the builder from SetUp; the bad name is set before the first frame runs.
    // Sixty frames are far more than the 21 a normal visit needs.
    SceneManager::Register(kLoadingScene, -1, [this] {
        BuildLoading();
        screen->FirstLevel = "NoSuchScene";
    });
    RunVisit(60);
    EXPECT_EQ(SceneManager::GetActiveScene().name, kLoadingScene);
    EXPECT_LT(bar->value(), 0.01f);
}

TEST_F(StartScreenTest, AReadyInterstitialIsAskedForOnceAndTheLoadGoesOn) {
    TestAds::PlaceManager();
    Frames(1);
    ASSERT_TRUE(MobileAdsManager::main->IsInterstitialReady());
    SceneManager::LoadImmediately(kLoadingScene);
    Frames(2);
    EXPECT_EQ(ads.a.interstitialShows, 1);
    EXPECT_TRUE(screen->loadAds);
    // The player closes it and the manager has the next one ready at once: this visit asked already.
    ads.CloseInterstitial();
    ASSERT_TRUE(MobileAdsManager::main->IsInterstitialReady());
    // Steps by hand, since RunVisit would load the scene again and begin a new visit, which may
    // ask for an ad of its own.
    for (int i = 0; i < 60 && targetBuilds == 0; ++i) Frames(1);
    EXPECT_EQ(targetBuilds, 1);
    EXPECT_EQ(ads.a.interstitialShows, 1);
}

TEST_F(StartScreenTest, WithNothingReadyNoAdIsAskedForAndTheSwitchKeepsItsTime) {
    // Set before the manager is placed, so that it never gets an ad to offer.
    ads.a.fill = false;
    TestAds::PlaceManager();
    Frames(1);
    const Visit v = RunVisit();
    EXPECT_EQ(ads.asked(), 0);
    EXPECT_LE(v.switchedAt, 25);
}

TEST_F(StartScreenTest, WithoutAnAdManagerTheScreenLoadsAlone) {
    ASSERT_EQ(MobileAdsManager::main, nullptr);
    EXPECT_GT(RunVisit().switchedAt, 0);
}

}  // namespace
}  // namespace lanehop::test
