// The continue offer in the real game scene, through its buttons: the clock on real time and its end,
// a full clock for every offer, the paid continue at the price and one coin short, video continues on
// both networks and a video that fails, and the run-end pages' layout on phones and a landscape window.
#include "hud/ContinueScreen.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/GameData.h"
#include "hud/RunEndFixture.h"

namespace lanehop::test {
namespace {

constexpr double kClockSeconds = 4.7958;  // 2 ln 11
// 4.7958 x 30 = 143.9, so the clock cannot be full before frame 144.
constexpr int kClockFrames = 144;         // the clock's seconds in 1/30 s frames, rounded up

class ContinueScreenTest : public RunEndFixture {};

TEST_F(ContinueScreenTest, TheClockFillsOnRealTimeAndItsEndOpensTheEndScreen) {
    // If the clock ran on scaled time, 1.4 would end it after about 3.4 s, or 103 frames, and both
    // the time and the frame checks below would fail.
    for (const float timeScale : {1.0f, 1.4f}) {
        SCOPED_TRACE(timeScale);
        Offered(false);
        Time::timeScale = timeScale;  // a late run's speed-up does not hurry the clock
        const float distance = Hud().inGameDistance;
        EXPECT_TRUE(Shown("ContinueScreen"));
        EXPECT_TRUE(Hud().gameObject().activeInHierarchy()) << "the HUD stays up under the offer";
        const double opened = Time::unscaledTimeAsDouble;
        float last = Clock();
        bool rising = true;
        // The condition also watches the clock: whenever it is asked, it compares the fill with
        // the last one seen, and a single step back leaves rising false for good. The limit of 200
        // frames is well past the 144 needed.
        const int frames = FramesUntil(
            [&] {
                rising = rising && Clock() >= last;
                last = Clock();
                return Ended();
            },
            200);
        EXPECT_TRUE(rising);
        // Two frames of slack, since the end can only be noticed on a frame boundary.
        EXPECT_NEAR(Time::unscaledTimeAsDouble - opened, kClockSeconds, 2.0 / 30.0);
        EXPECT_GE(frames, kClockFrames);
        EXPECT_EQ(Clock(), 1.0f);
        EXPECT_EQ(Hud().inGameDistance, distance) << "nothing counted while the runner was down";
        EXPECT_TRUE(ads->showBannerDown);
        // The end screen is looked for a second later, when the change of pages has had time to
        // finish.
        Frames(30);
        EXPECT_TRUE(Shown("GameEndMenu"));
        EXPECT_FALSE(Shown("ContinueScreen"));
        EXPECT_EQ(Ending().end, "no_continue");
        EXPECT_EQ(Ending().continues, 0);
    }
}

TEST_F(ContinueScreenTest, TheSecondsLeftCountDownWithTheClock) {
    struct Case {
        float fill;
        float seconds;
    };
    // The fill is not even in time. Half full is half the time, 2.3979 of 4.7958 s, but the last
    // tenth still takes 1.0986 s where an even clock would need 0.48 s. Seconds left must
    // therefore come from the clock's curve, not from 1 - fill.
    for (const Case c : {Case{0.0f, 4.7958f}, Case{0.5f, 2.3979f}, Case{0.9f, 1.0986f}, Case{1.0f, 0.0f}}) {
        EXPECT_NEAR(ContinueScreen::SecondsLeft(c.fill), c.seconds, 1e-3f) << c.fill;
    }
    Offered(false);
    const UILabel& seconds = *Panel("ContinueScreen")->GetComponent<ContinueScreen>()->secondsText;
    EXPECT_EQ(seconds.text, "5");
    // After 124 frames about 4.13 s have gone, and the 0.66 s left still reads as 1 rather than 0.
    Frames(kClockFrames - 20);
    EXPECT_EQ(seconds.text, "1");
}

// An offer opened while an earlier clock still runs is not cut short by it.
TEST_F(ContinueScreenTest, EachOfferGetsItsOwnFullClock) {
    Offered(false);
    // Three seconds in, the first clock has only about 54 frames left. If it went on counting, the
    // second offer would end far short of the 144 frames asked for below.
    Frames(90);
    ASSERT_GT(Clock(), 0.3f);
    Hud().ContinueScreen();
    EXPECT_LT(Clock(), 0.01f);
    EXPECT_GE(FramesUntil(Ended, 200), kClockFrames);
}

TEST_F(ContinueScreenTest, ACoinContinueCostsFiftyAndOneCoinShortShowsTheNotEnoughCoinsPage) {
    struct Case {
        int coins;
        bool revived;
    };
    // The two sides of the price: 49 is refused and keeps its coins, 50 is just enough and leaves
    // 0.
    for (const Case c : {Case{49, false}, Case{50, true}}) {
        SCOPED_TRACE(c.coins);
        PlayerController& pc = Offered();
        SetCoins(c.coins);
        // The balance is set after the offer opened, so the page gets two frames to show it before
        // its texts are read.
        Frames(2);
        const auto& screen = *Panel("ContinueScreen")->GetComponent<ContinueScreen>();
        EXPECT_EQ(screen.priceText->text, std::to_string(GameData::Coin_relive));
        EXPECT_EQ(screen.balanceText->text, std::to_string(c.coins));
        // Kept to tell a running clock from a stopped one: over the next 45 frames it must gain
        // more than 0.1 if the payment was refused, and must not if it was taken.
        const float clockAtPress = Clock();
        Click("CoinsContinues");
        Frames(45);
        EXPECT_EQ(Coins(), c.revived ? 0 : c.coins);
        EXPECT_EQ(Shown("unSufficentCoinsGameOver"), !c.revived);
        EXPECT_EQ(Shown("ContinueScreen"), !c.revived) << "short of coins, the offer stays";
        EXPECT_EQ(pc.CurrentState == PlayerStates::PlayerAlive, c.revived);
        EXPECT_EQ(Clock() > clockAtPress + 0.1f, !c.revived)
            << "the offer's clock runs on, a taken one stops";
        // Another full clock's worth of frames: a refused offer must have run out by now, while a
        // paid one must not be ended by a clock left over from it.
        Frames(kClockFrames);
        EXPECT_EQ(Ended(), !c.revived);
        EXPECT_EQ(Ending().continues, c.revived ? 1 : 0);
        EXPECT_EQ(Ending().end, c.revived ? "coins_continue" : "no_continue");
    }
}

// What the revival leaves the runner: the obstacles ahead gone and the road its own again.
TEST_F(ContinueScreenTest, APaidRevivalClearsDestroyTaggedObjectsAndTheRunnerRunsOn) {
    PlayerController& pc = Offered();
    SetCoins(80);
    std::vector<Handle<GameObject>> ahead;
    // The handles turn false once their objects are destroyed, so they can be tested after the
    // click, where plain pointers would dangle.
    for (float dz : {15.0f, 30.0f}) ahead.emplace_back(&Wall("Pf_Car", "Destroy", Ahead(pc, dz)));
    Click("CoinsContinues");
    // Checked before any further frame is asked for: the road is cleared by the press itself,
    // ahead of the runner getting up.
    EXPECT_FALSE(ahead[0] || ahead[1]);
    EXPECT_TRUE(Vex_IngameUiControl::isGameEnd) << "until the runner is up again";
    ASSERT_TRUE(RunUntil([&] { return pc.CurrentState == PlayerStates::PlayerAlive; }, 40));
    const float z = pc.transform().position().z;
    const float distance = Hud().inGameDistance;
    Frames(30);
    // More than 3 units in one second shows that the runner is really moving, not merely marked
    // alive.
    EXPECT_GT(pc.transform().position().z, z + 3.0f);
    EXPECT_GT(Hud().inGameDistance, distance);
    EXPECT_FALSE(Vex_IngameUiControl::isGameEnd);
}

// A video continue, on either network: while the video is up the clock cannot end the run and the
// HUD counts nothing; when it closes the runner comes back.
TEST_F(ContinueScreenTest, AWatchedVideoRevivesTheRunnerAndTheClockWaitsForIt) {
    // Load and finish hide how each network reports its events, so one sequence of steps below
    // serves both.
    struct Case {
        const char* network;
        std::function<void()> load;
        std::function<void()> finish;
    };
    const Case cases[] = {
        {"B", [&] { LoadRewardedVideo(); },
         [&] {
             // Plays the network's part by telling the listener of the latest show that the video
             // was watched to its end.
             networkB.shows.back().second->OnShowComplete(ads->_orvoRewardAdUnitId,
                                                          AdNetworkB::ShowCompletion::Completed);
         }},
        {"A",
         [&] {
             // The stored start callback is taken out before it is called, so it runs once even if
             // this is reached again.
             if (networkA.started) std::exchange(networkA.started, nullptr)();
             networkA.rewardedLoads.back()(std::make_unique<Rewarded>(), nullptr);
         },
         [&] {
             // The callback is copied out first. Called through the ad, it would be destroyed
             // along with the ad while still running.
             const std::function<void()> closed = ads->rewardedAd->onClosed;  // it replaces the ad
             closed();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.network);
        PlayerController& pc = Offered();
        c.load();
        Frames(2);
        ASSERT_TRUE(OnScreen("VideoContinue")->interactable);
        Click("VideoContinue");
        ASSERT_TRUE(Hud().videoContinueUnderWay());
        const float distance = Hud().inGameDistance;
        // 174 frames, 30 more than a whole clock, so a clock still counting behind the video would
        // have ended the run.
        Frames(kClockFrames + 30);
        EXPECT_FALSE(Ended());
        EXPECT_TRUE(Vex_IngameUiControl::isGameEnd);
        EXPECT_EQ(Hud().inGameDistance, distance);
        c.finish();
        ASSERT_TRUE(RunUntil([&] { return pc.CurrentState == PlayerStates::PlayerAlive; }, 45));
        EXPECT_FALSE(Hud().videoContinueUnderWay());
        EXPECT_FALSE(Shown("ContinueScreen"));
        // Once more past a full clock, now with the runner up: the offer's clock must be gone, not
        // just paused for the video.
        Frames(kClockFrames);
        EXPECT_FALSE(Ended());
        EXPECT_EQ(Ending().end, "video_continue");
        EXPECT_EQ(Ending().continues, 1);
    }
}

// The offer's page fades out after a revival; presses on it then are too late: no second video, no
// payment, no second continue, and the press reaches the run beneath.
TEST_F(ContinueScreenTest, AnOfferOnItsWayOutTakesNoMorePresses) {
    PlayerController& pc = Offered();
    LoadRewardedVideo();
    Frames(2);
    Click("VideoContinue");
    networkB.shows.back().second->OnShowComplete(ads->_orvoRewardAdUnitId,
                                                 AdNetworkB::ShowCompletion::Completed);
    // Two frames are enough for the revival to begin but too few for the page to fade, which is
    // the moment under test.
    Frames(2);
    ASSERT_TRUE(Shown("ContinueScreen")) << "still fading out";
    // A second video and enough coins are at hand, so both buttons would have something to do.
    // Without them the presses below would change nothing anyway and the test would prove nothing.
    LoadRewardedVideo();
    SetCoins(80);
    const std::size_t shows = networkB.shows.size();
    Click("VideoContinue");
    Click("CoinsContinues");
    EXPECT_EQ(networkB.shows.size(), shows);
    EXPECT_EQ(Coins(), 80);
    ASSERT_TRUE(RunUntil([&] { return pc.CurrentState == PlayerStates::PlayerAlive; }, 45));
    // Still one continue after two late presses; a second revival would have counted 2.
    EXPECT_EQ(Ending().continues, 1);
    Frames(60);
    EXPECT_FALSE(Shown("ContinueScreen"));
}

TEST_F(ContinueScreenTest, AVideoThatFailsToShowPutsTheOfferBackWithAFreshClock) {
    Offered();
    LoadRewardedVideo();
    // Two seconds pass before the press so that a fresh clock can be told from a resumed one,
    // which would have only about 84 frames left.
    Frames(60);
    Click("VideoContinue");
    Frames(30);
    networkB.shows.back().second->OnShowFailure(ads->_orvoRewardAdUnitId, AdNetworkB::ShowError::Internal,
                                                "gone");
    Frames(1);
    EXPECT_FALSE(Hud().videoContinueUnderWay());
    EXPECT_TRUE(Shown("ContinueScreen"));
    EXPECT_TRUE(Vex_IngameUiControl::isGameEnd);
    EXPECT_LT(Clock(), 0.01f);
    // One frame fewer than a full clock, because the frame run after the failure already belongs
    // to the new one.
    EXPECT_GE(FramesUntil(Ended, 200), kClockFrames - 1);
    EXPECT_EQ(Ending().end, "no_continue");
}

TEST_F(ContinueScreenTest, WithNoVideoReadyTheVideoButtonIsGreyAndDoesNothing) {
    Offered();
    Frames(2);
    UIButton& video = *OnScreen("VideoContinue");
    EXPECT_FALSE(video.interactable);
    Click("VideoContinue");
    EXPECT_FALSE(Hud().videoContinueUnderWay());
    // No show was ever asked of the network, so the press was stopped before it got that far.
    EXPECT_TRUE(networkB.shows.empty());
    EXPECT_TRUE(Shown("ContinueScreen"));
}

struct WindowCase {
    const char* name;
    int width;
    int height;
};

class RunEndLayoutTest : public RunEndFixture, public ::testing::WithParamInterface<WindowCase> {
protected:
    // Every listed widget inside the window and inside its card, and no two of them overlapping.
    void Check(std::string_view card, const std::vector<std::string>& names) {
        const WindowCase& c = GetParam();
        // The pages are laid out for this window before any rectangle is read; older ones could
        // belong to another size.
        ui.Layout(c.width, c.height);
        const ScreenRect box = Rect(card);
        std::vector<ScreenRect> rects;
        for (const std::string& n : names) {
            const ScreenRect r = Rect(n);
            EXPECT_GT(r.width, 0.0f) << n;
            EXPECT_GE(r.x, std::max(0.0f, box.x) - 0.5f) << n;
            EXPECT_GE(r.y, std::max(0.0f, box.y) - 0.5f) << n;
            // The limit is the nearer of the window's edge and the card's, with half a pixel for
            // rounding. In a 1280 wide window, a card from 400 to 880 lets a widget reach 880.5.
            EXPECT_LE(r.x + r.width, std::min(static_cast<float>(c.width), box.x + box.width) + 0.5f) << n;
            EXPECT_LE(r.y + r.height, std::min(static_cast<float>(c.height), box.y + box.height) + 0.5f) << n;
            rects.push_back(r);
        }
        for (std::size_t i = 0; i < rects.size(); ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                const ScreenRect &a = rects[i], &b = rects[j];
                // The comparisons are strict, so widgets that only touch do not overlap: one
                // ending at x = 100 and one starting there are fine.
                const bool overlap = a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
                                     b.y < a.y + a.height;
                EXPECT_FALSE(overlap) << names[i] << " over " << names[j];
            }
        }
    }
    static ScreenRect Rect(std::string_view name) {
        GameObject* found = nullptr;
        World::ForEachObject([&](GameObject& go) {
            // Takes the first object that is active and has a layout rectangle, so a namesake on a
            // hidden page is passed over.
            if (!found && go.name == name && go.activeInHierarchy() && go.GetComponent<UIRect>()) found = &go;
        });
        EXPECT_NE(found, nullptr) << name;
        // A missing widget gives an empty rectangle, so Check goes on to report the other names
        // instead of crashing.
        return found ? found->GetComponent<UIRect>()->screenRect() : ScreenRect{};
    }
};

TEST_P(RunEndLayoutTest, ThePagesFitTheWindowAndNothingCoversAnother) {
    // The window size is set before the offer opens, so the pages are shown at that size from the
    // start.
    Screen::width = GetParam().width;
    Screen::height = GetParam().height;
    Offered();
    Frames(30);
    Check("ContinueCard", {"ContinueTitle", "ContinueClock", "CoinsContinues", "Balance", "VideoContinue",
                           "CloseContinuePanel"});
    // 10 coins are short of the price, so the press opens the not-enough-coins page, the second
    // one to be checked.
    SetCoins(10);
    Click("CoinsContinues");
    Frames(30);
    Check("NoCoinsCard", {"NoCoinsCoin", "NoCoinsTitle", "NoCoinsText", "NoCoinsGameOver"});
    Click("NoCoinsGameOver");
    Frames(60);
    // Rect finds active objects only, so the new-best mark is switched on by hand and its place is
    // checked whatever the run scored.
    EndScreen().newBestScore_Image->SetActive(true);
    Check("GameEndCard", {"GameEndTitle", "DistanceCaption", "FinalDistance", "NewBest", "CoinsRow",
                          "BestRow", "PlayAgain", "Home"});
}

// The window's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Windows, RunEndLayoutTest,
                         ::testing::Values(WindowCase{"Phone540x960", 540, 960},
                                           WindowCase{"TallPhone1080x2400", 1080, 2400},
                                           WindowCase{"Landscape1280x720", 1280, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lanehop::test
