// The end screen in the real game scene: its count-up and when its buttons come, the best distance
// (a run equal to the best is not a new one), coins banked once and durably, the advertisement by
// the parity of "PlayTimeNum", the debris it clears, how each way to it is reported, and the best
// distance labels of the menu.
#include "hud/GameEnd.h"

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "hud/BeatDistance.h"
#include "hud/BestDistance.h"
#include "hud/RunEndFixture.h"
#include "menus/HalcyLeaderBoards.h"
#include "platform/sdk/GameServices.h"

namespace lanehop::test {
namespace {

namespace fs = std::filesystem;

// Opens the end screen in the running game scene and checks what it shows, stores and reports.
// Several tests start a run with Running, plant its distance and coins through EndNow and then
// step a known number of frames. Thirty frames make a second, so the frame counts stand just
// before and just after the moments under test. Cases in a loop share the preferences and the ad
// stubs, so they set or clear what they depend on first. The test of the ways to the end plays
// real endings instead, and reads the record that RunStats holds once the scene is left.
constexpr int kEndFrames = 150;  // past any continue clock

// Answers as signed in and keeps the reported scores in order of arrival. The Done callbacks are
// dropped without being called, so a test can check that a score was sent, but nothing that waits
// for the answer.
class SignedInServices final : public GameServices {
public:
    std::vector<std::int64_t> reports;
    void SetDebugLog(bool) override {}
    bool IsSignedIn() const override { return true; }
    void SignIn(Done) override {}
    void ShowLeaderboard() override {}
    void ReportScore(std::int64_t score, std::string_view, Done) override { reports.push_back(score); }
    std::vector<LeaderboardEntry> TopEntries(std::string_view) const override { return {}; }
};

class GameEndTest : public RunEndFixture {
protected:
    // The registration is static and outlasts a test, so it is taken back here for the tests that
    // follow.
    void TearDown() override {
        RunEndFixture::TearDown();
        GameServices::Install(nullptr);
    }
    // The running run's end screen opens now, for a run of that distance and those coins.
    GameEnd& EndNow(float distance, int coins) {
        // The order matters: counting stops, then the numbers are overwritten, then GameEnd hands
        // them over, so the screen gets the values passed in. A run must be going, because Hud and
        // EndScreen dereference the scene's HUD and panel.
        Vex_IngameUiControl& hud = Hud();
        Vex_IngameUiControl::isGameEnd = true;  // the HUD counts no more
        hud.inGameDistance = distance;
        hud.inGameCoinCount = coins;
        hud.GameEnd();
        return EndScreen();
    }
    static std::string Text(const Handle<UILabel>& label) { return label->text; }
    void LoadDefaultVideo() {
        // The listener is swapped for null before its call, so initialisation completes once and
        // later cases go straight to the load answer. loadListener is used unchecked: a load must
        // have been requested by then.
        if (networkB.initListener) std::exchange(networkB.initListener, nullptr)->OnInitializationComplete();
        networkB.loadListener->OnAdLoaded(ads->_orvoAdUnitId);
    }
};

TEST_F(GameEndTest, WithNoDistanceAndNoCoinsTheButtonsShowOnTheFourthFrame) {
    PrefsStore::SetFloat(PrefsKeys::BestDistance, 321.6f);
    Running(0);
    GameEnd& end = EndNow(0.0f, 0);
    // With nothing to count, three frames take the screen as far as showButtons; the fourth turns
    // the group on and leaves the state at none.
    Frames(3);
    EXPECT_FALSE(end.buttonGroup->activeSelf());
    EXPECT_EQ(end.currentState, GameEnd::endMenuStates::showButtons);
    Frames(1);
    EXPECT_TRUE(end.buttonGroup->activeSelf());
    EXPECT_EQ(end.currentState, GameEnd::endMenuStates::none);
    EXPECT_EQ(Text(end.finalScore), "0");
    EXPECT_EQ(Text(end.finalCoins), "0");
    // The end screen rounds the best to the nearest whole number: 321.6 gives 322 here, and 100.4
    // gives 100 in the new-best test.
    EXPECT_EQ(Text(end.bestScore), "322");
    EXPECT_FALSE(end.newBestScore_Image->activeSelf());
}

// The distance counts up first, then the coins; both stop on the run's own numbers.
TEST_F(GameEndTest, TheCountUpEndsOnTheRunsOwnNumbers) {
    struct Case {
        float distance;
        int coins;
        const char* shownDistance;
    };
    // A half is not rounded up: 12.5 shows as 12. The million checks that a very long run still
    // finishes its count within the 200 frames and prints as plain digits.
    for (const Case c : {Case{4779.4f, 311, "4779"}, Case{12.5f, 3, "12"}, Case{1.0e6f, 0, "1000000"}}) {
        SCOPED_TRACE(c.shownDistance);
        // Longer than the longest case, 1.0e6, so none of these runs sets a new best.
        PrefsStore::SetFloat(PrefsKeys::BestDistance, 2.0e6f);
        Running(0);
        GameEnd& end = EndNow(c.distance, c.coins);
        bool coinsBeforeDistance = false;
        const int frames = FramesUntil(
            [&] {
                // The flag latches: a single frame on which the coins have left "0" before the
                // distance reads its final text fails the case.
                coinsBeforeDistance = coinsBeforeDistance || (Text(end.finalCoins) != "0" &&
                                                              Text(end.finalScore) != c.shownDistance);
                return end.currentState == GameEnd::endMenuStates::none;
            },
            200);
        // An empty run takes four frames, so more than that means a count-up ran. The -1 that
        // FramesUntil returns at its limit fails here too.
        EXPECT_GT(frames, 4);
        EXPECT_FALSE(coinsBeforeDistance);
        EXPECT_EQ(Text(end.finalScore), c.shownDistance);
        EXPECT_EQ(Text(end.finalCoins), std::to_string(c.coins));
        EXPECT_TRUE(end.buttonGroup->activeSelf());
    }
}

TEST_F(GameEndTest, OnlyALongerRunSetsANewBest) {
    struct Case {
        float best;
        float distance;
        bool newBest;
        const char* shownBest;
    };
    // The comparison is on the raw floats, not on the labels: 100.0 beats 99.9 and 100.2 loses to
    // 100.4, although all four numbers show as 100.
    const Case cases[] = {
        {0.0f, 100.0f, true, "100"},
        {100.0f, 100.0f, false, "100"},
        {99.9f, 100.0f, true, "100"},
        {100.4f, 100.2f, false, "100"},
    };
    SignedInServices services;
    GameServices::Install(&services);
    services.Activate();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance - c.best);
        services.reports.clear();
        PrefsStore::SetFloat(PrefsKeys::BestDistance, c.best);
        Running(0);
        GameEnd& end = EndNow(c.distance, 0);
        Frames(10);
        // What is stored is the unrounded distance: in the last case 100.4 stays in the
        // preferences while the label reads 100.
        EXPECT_EQ(PrefsStore::GetFloat(PrefsKeys::BestDistance), c.newBest ? c.distance : c.best);
        EXPECT_EQ(end.newBestScore_Image->activeSelf(), c.newBest);
        // Both winning cases run 100.0, hence the one score of 100. When the old best stands,
        // nothing may be sent.
        EXPECT_EQ(services.reports, c.newBest ? std::vector<std::int64_t>{100} : std::vector<std::int64_t>{});
        EXPECT_EQ(Ending().new_best, c.newBest);
        EXPECT_EQ(Text(end.bestScore), c.shownBest);
    }
}

// create_directory returns true only when it made the directory itself, so a name that is already
// taken leads to another random suffix and the caller gets a new, empty directory.
fs::path MakeTempDir() {
    std::random_device seed;
    for (;;) {
        fs::path dir = fs::temp_directory_path() /
                       ("lanehop-runend-" + std::to_string(::getpid()) + "-" + std::to_string(seed()));
        std::error_code ec;
        if (fs::create_directory(dir, ec)) return dir;
    }
}

// Banked when the end screen opens and on disk at once; neither a second hand-over, the page shown
// again nor the next scene banks the run's coins again.
TEST_F(GameEndTest, TheRunsCoinsAreBankedOnceAndOnDiskAtOnce) {
    const fs::path dir = MakeTempDir();
    // Puts the preferences on disk, so that the reset further down loses whatever was held in
    // memory alone. The starting values are written after opening, to land in this store.
    ASSERT_EQ(PrefsStore::Open(dir.string()), PrefsStore::OpenOutcome::Ready);
    PrefsStore::SetInt(PrefsKeys::Tutorials, 2);
    SetCoins(100);
    Running(0);
    EndNow(250.0f, 37);
    Frames(2);
    EXPECT_EQ(Coins(), 137);
    // The same 37 coins get two more chances to be banked, by a second hand-over and by the page
    // coming back. Banking them again would give 174.
    Hud().GameEnd();
    UIAssistant::main->ShowPage("hud");
    Frames(30);
    UIAssistant::main->ShowPage("GameEndMenu");
    Frames(30);
    EXPECT_EQ(Coins(), 137);
    EXPECT_EQ(Ending().coins_banked, 37);

    PrefsStore::ResetForTests();  // the process is killed here
    ASSERT_EQ(PrefsStore::Open(dir.string()), PrefsStore::OpenOutcome::Ready);
    // 137 can only have come from the directory; 100 would mean that the banked coins had not been
    // written yet when the store was dropped.
    EXPECT_EQ(Coins(), 137);

    Click("PlayAgain");
    ASSERT_TRUE(RunUntil([] { return GameController::Static && RunStats::Runs().size() == 1; }, 30));
    EXPECT_EQ(RunStats::Runs()[0].coins_banked, 37);
    // Ended is also false while there is no HUD, so the HUD is asked for first; otherwise the wait
    // could finish between the two scenes.
    ASSERT_TRUE(RunUntil([] { return Vex_IngameUiControl::Static && Ended() == false; }, 90));
    Frames(60);
    EXPECT_EQ(Coins(), 137);
    PrefsStore::ResetForTests();
    fs::remove_all(dir);
}

TEST_F(GameEndTest, TheParityOfPlayTimeNumPicksTheAdvertisement) {
    struct Case {
        int playTimeNum;  // 0: never stored
        bool interstitialReady;
        bool videoReady;
        bool interstitial;  // shown 1.3 s after the buttons
        bool video;         // shown with the buttons
    };
    const Case cases[] = {
        {0, true, true, true, false},    // the first end screen after installation counts as 1
        {2, true, true, false, true},    // even: the default video first
        {2, true, false, true, false},   // even without a video: the interstitial
        {3, false, true, false, false},  // odd: never the video
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.playTimeNum);
        // Clearing the store gives the first case its missing PlayTimeNum. It takes Tutorials
        // along, so that key is put back before the run starts.
        PrefsStore::DeleteAll();
        PrefsStore::SetInt(PrefsKeys::Tutorials, 2);
        if (c.playTimeNum) PrefsStore::SetInt(PrefsKeys::PlayTimeNum, c.playTimeNum);
        Running(0);
        if (c.interstitialReady) LoadInterstitial();
        if (c.videoReady) LoadDefaultVideo();
        // Shows left from earlier cases, or from starting this run, must not count towards this
        // end screen.
        networkB.shows.clear();
        interstitialShows = 0;
        GameEnd& end = EndNow(0.0f, 0);
        Frames(4);
        ASSERT_EQ(end.currentState, GameEnd::endMenuStates::none);
        EXPECT_EQ(Shows(ads->_orvoAdUnitId), c.video ? 1 : 0);
        // The number moves on by one whichever advertisement is due: 2 becomes 3, and a missing
        // one counts as 1 and becomes 2.
        EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::PlayTimeNum), (c.playTimeNum ? c.playTimeNum : 1) + 1);
        // The two waits straddle the 1.3 s delay: 36 frames are 1.2 s, and the 6 after them make
        // 1.4 s.
        Frames(36);  // 1.2 s
        EXPECT_EQ(interstitialShows, 0);
        Frames(6);
        EXPECT_EQ(interstitialShows, c.interstitial ? 1 : 0);
        // What was shown closes, so the next case starts with nothing loaded.
        if (c.video) {
            networkB.shows.back().second->OnShowComplete(ads->_orvoAdUnitId,
                                                         AdNetworkB::ShowCompletion::Completed);
        }
        if (c.interstitial) {
            // Called through a copy, so the function object stays alive even if the call replaces
            // or clears onClosed.
            const std::function<void()> closed = ads->interstitial->onClosed;
            closed();
        }
    }
}

TEST_F(GameEndTest, TheTracksDestroyTaggedObjectsGoASecondAfterTheEndScreenOpens) {
    PlayerController& pc = Running(0);
    // The handle turns false once its object is destroyed, so it can still be asked after the wall
    // is gone. The checks come after 28 and 32 frames, 0.93 s and 1.07 s.
    Handle<GameObject> debris(&Wall("Pf_Car", "Destroy", Ahead(pc, 30.0f)));
    EndNow(10.0f, 0);
    Frames(28);
    EXPECT_TRUE(debris);
    Frames(4);
    EXPECT_FALSE(debris);
}

// Every way to the end screen leaves the keys and the banner as the clock's end does, and the run
// report says which way it was.
TEST_F(GameEndTest, EachWayToTheEndScreenIsReported) {
    struct Case {
        const char* name;
        std::function<void()> path;
        const char* end;
        int continues;
        bool endScreen;
    };
    const Case cases[] = {
        {"ClockRunsOut",
         [&] {
             Offered();
             FramesUntil(Ended, 200);
         },
         "no_continue", 0, true},
        {"CloseContinuePanel",
         [&] {
             Offered();
             Click("CloseContinuePanel");
         },
         "gave_up", 0, true},
        {"NoCoinsGameOver",
         [&] {
             Offered();
             // Emptied only after the offer is open, so the paid continue leads to the dialog with
             // the NoCoinsGameOver button. The 20 frames let it come in before the click goes to
             // the button's place on screen.
             SetCoins(0);
             Click("CoinsContinues");
             Frames(20);
             Click("NoCoinsGameOver");
         },
         "no_continue", 0, true},
        {"GiveUp",
         [&] {
             Running(0);
             Click("Pause");
             MainMenuScreens::main->OnButtunClick("GiveUp");
         },
         "gave_up", 0, true},
        {"CrashInAWayBlock",
         [&] {
             PlayerController& pc = Running(0);
             GameObject* block = GameObject::Create("Pf_Block3");
             block->tag = "Way";
             // The rock is a child of the block tagged Way. Nothing is clicked, and the end screen
             // must come within 90 frames, 3 s.
             Wall("Rock", "Obstacle", Ahead(pc, 4.0f), &block->transform());
             RunUntil(Ended, 90);
         },
         "no_continue", 0, true},
        {"CoinsContinueThenHome",
         [&] {
             PlayerController& pc = Offered();
             SetCoins(50);
             Click("CoinsContinues");
             // The run goes on after this, so no end screen follows. The scene load below is what
             // ends it, with one continue counted.
             RunUntil([&] { return pc.CurrentState == PlayerStates::PlayerAlive; }, 45);
         },
         "coins_continue", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunStats::Runs().clear();
        c.path();
        Frames(5);
        EXPECT_EQ(Ended(), c.endScreen);
        EXPECT_EQ(ads->showBannerDown, c.endScreen);
        EXPECT_EQ(Shown("GameEndMenu"), c.endScreen);
        // Five more seconds give a clock still running the chance to end the run a second time.
        // Loading the scene then closes the run, which must leave exactly one record.
        Frames(kEndFrames);
        SceneManager::LoadImmediately(GameSceneContent::kSceneName);
        ASSERT_EQ(RunStats::Runs().size(), 1u);
        const RunRecord& r = RunStats::Runs()[0];
        EXPECT_EQ(r.end, c.end);
        EXPECT_EQ(r.continues, c.continues);
        EXPECT_EQ(r.best_distance, PrefsStore::GetFloat(PrefsKeys::BestDistance));
        // The ads object is shared by the cases, so the banner is put away here; the last case
        // expects none.
        ads->HideBannerAds();
    }
}

TEST_F(GameEndTest, TheMenusBestDistanceLabelsRoundTheBestUp) {
    struct Case {
        float best;
        const char* shown;
    };
    // These labels round up, unlike the end screen: 123.2 reads 124 here and would read 123 there.
    // A whole number stays as it is.
    for (const Case c : {Case{0.0f, "0"}, Case{123.2f, "124"}, Case{123.0f, "123"}}) {
        SCOPED_TRACE(c.shown);
        PrefsStore::SetFloat(PrefsKeys::BestDistance, c.best);
        PrefsStore::SetInt(PrefsKeys::MultiplierCountIngame, 3);
        GameObject* go = GameObject::Create("Labels");
        auto& distance = go->AddComponent<UILabel>();
        GameObject* other = GameObject::Create("Addition");
        auto& addition = other->AddComponent<UILabel>();
        // The components are added and given their labels while the object is inactive. The texts
        // are checked straight after activation with no frame between, so activation itself must
        // write them.
        go->SetActive(false);
        auto& best = go->AddComponent<BestDistance>();
        best.DistanceLabel = &distance;
        best.ScoreAddition = &addition;
        auto& beat = go->AddComponent<BeatDistance>();
        beat.DistanceLabel = &distance;
        go->SetActive(true);
        EXPECT_EQ(distance.text, c.shown);
        EXPECT_EQ(addition.text, "x3");
        Object::Destroy(go);
        Object::Destroy(other);
        Frames(1);
    }
}

// The paused page shows the best to beat and the main menu the best, each read afresh when shown.
TEST_F(GameEndTest, ThePausedPageAndTheMenuShowTheBestRoundedUp) {
    // Hidden objects of the same name are passed over, and an empty text comes back when none is
    // showing.
    const auto shown = [](const char* name) {
        std::string text;
        World::ForEachObject([&](GameObject& go) {
            if (go.name == name && go.activeInHierarchy()) text = go.GetComponent<UILabel>()->text;
        });
        return text;
    };
    PrefsStore::SetFloat(PrefsKeys::BestDistance, 123.2f);
    Running(0);
    Frames(150);  // the countdown
    Click("Pause");
    Frames(kShowFrames);
    ASSERT_TRUE(Shown("PauseMenu"));
    EXPECT_EQ(shown("BeatDistance"), "124");
    // Changed while the run is paused: a menu that kept the earlier value would still show 124
    // instead of 4780.
    PrefsStore::SetFloat(PrefsKeys::BestDistance, 4779.4f);
    const int scene = SceneManager::GetActiveScene().id;
    Click("Home");
    ASSERT_GE(FramesUntil([&] { return SceneManager::GetActiveScene().id != scene; }, 60), 0);
    Frames(kShowFrames);
    EXPECT_EQ(shown("MenuBestDistance"), "4780");
    EXPECT_EQ(shown("MenuBestMultiplier"), "x1");
}

}  // namespace
}  // namespace lanehop::test
