// The ad placement manager against networks the test drives by hand: the start-date gate, request
// staleness, the closed events a frame later, the banner, reward routing and the networks' absence.
#include "services/MobileAdsManager.h"

#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "core/TotalCoins.h"
#include "core/VexEvents.h"
#include "platform/sdk/AdDispatcher.h"
#include "platform/sdk/AdProviders.h"
#include "platform/sdk/WallClock.h"
#include "platform/store/PrefsStore.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

using namespace std::chrono;

// Builds a local time without a zone, the type WallClock returns, so the cases do not depend on
// the time zone of the machine.
local_seconds At(int y, unsigned m, unsigned d, int hh = 0, int mm = 0, int ss = 0) {
    return local_days{year{y} / m / d} + hours{hh} + minutes{mm} + seconds{ss};
}

class FixedClock final : public WallClock {
public:
    // Later than the opening on 30 August 2023 that follows from the default date, so the gate is
    // open unless a test sets the clock back.
    local_seconds now = At(2024, 1, 1);
    local_seconds LocalNow() const override { return now; }
};

// Records what the manager asks of the banner. Loading does not finish by itself: a test calls
// onLoaded when it wants the banner to be ready.
class FakeBanner final : public AdNetworkA::Banner {
public:
    bool visible = false;
    int loads = 0;
    void Load(const AdNetworkA::Request&) override { ++loads; }
    void Show() override { visible = true; }
    void Hide() override { visible = false; }
};

class FakeInterstitial final : public AdNetworkA::Interstitial {
public:
    bool shown = false;
    // A full-screen ad can be shown once; after that the manager needs a new one, as a used ad no
    // longer offers itself.
    bool CanShowAd() const override { return !shown; }
    void Show() override { shown = true; }
};

class FakeRewarded final : public AdNetworkA::Rewarded {
public:
    bool shown = false;
    // Kept instead of called, so a test can close the ad with or without the reward having been
    // earned.
    std::function<void(const AdNetworkA::Reward&)> reward;
    bool CanShowAd() const override { return !shown; }
    void Show(std::function<void(const AdNetworkA::Reward&)> onReward) override {
        shown = true;
        reward = std::move(onReward);
    }
};

// Network A as the test drives it: start-up and loads finish only when the test says so.
class FakeNetworkA final : public AdNetworkA {
public:
    bool childDirected = false;
    // Holds the manager's start-up callback until a test runs it, which makes the time before
    // start-up completes observable.
    std::function<void()> started;
    std::vector<Loaded<Interstitial>> interstitialLoads;
    std::vector<Loaded<Rewarded>> rewardedLoads;
    std::vector<FakeBanner*> banners;  // alive while the manager holds them

    void SetChildDirected(bool on) override { childDirected = on; }
    void Initialize(std::function<void()> done) override { started = std::move(done); }
    // Ownership goes to the manager, while the raw pointer stays in banners so that a test can
    // inspect the banner. The newest one is at the back.
    std::unique_ptr<Banner> CreateBanner(std::string_view, BannerSize, BannerPosition) override {
        auto banner = std::make_unique<FakeBanner>();
        banners.push_back(banner.get());
        return banner;
    }
    void LoadInterstitial(std::string_view, const Request&, Loaded<Interstitial> done) override {
        interstitialLoads.push_back(std::move(done));
    }
    void LoadRewarded(std::string_view, const Request&, Loaded<Rewarded> done) override {
        rewardedLoads.push_back(std::move(done));
    }

    // Answers the last load with an ad; the manager owns it from then on.
    template <class Fake, class Ad>
    static Fake* Deliver(std::vector<Loaded<Ad>>& loads) {
        // The raw pointer is taken before the move, because the unique_ptr is empty afterwards. A
        // null error tells the manager that the load succeeded.
        auto ad = std::make_unique<Fake>();
        Fake* raw = ad.get();
        loads.back()(std::move(ad), nullptr);
        return raw;
    }
    FakeInterstitial* DeliverInterstitial() { return Deliver<FakeInterstitial>(interstitialLoads); }
    FakeRewarded* DeliverRewarded() { return Deliver<FakeRewarded>(rewardedLoads); }
};

// Network B as the test drives it: it remembers who asked, and the test answers for it.
class FakeNetworkB final : public AdNetworkB {
public:
    std::vector<std::string> metaData;
    InitListener* initListener = nullptr;
    LoadListener* loadListener = nullptr;
    std::vector<std::string> loads;
    // The placement and the listener of every show request, in order. Nothing is reported back
    // until a test calls the listener itself, so start, completion and failure can be played in
    // any combination.
    std::vector<std::pair<std::string, ShowListener*>> shows;

    void SetMetaData(std::string_view category, std::string_view key, std::string_view value) override {
        // Stored as "category.key=value", so one string comparison covers all three parts.
        metaData.push_back(std::string(category) + "." + std::string(key) + "=" + std::string(value));
    }
    void Initialize(std::string_view, bool, InitListener& listener) override { initListener = &listener; }
    void Load(std::string_view id, LoadListener& listener) override {
        loads.emplace_back(id);
        loadListener = &listener;
    }
    void Show(std::string_view id, ShowListener& listener) override { shows.emplace_back(id, &listener); }
};

// Puts both fake networks and a fixed clock in place of the real ones and runs one manager against
// them. The tests then answer for the networks by calling the stored callbacks and listeners.
class MobileAdsManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PrefsStore::ResetForTests();
        // The fakes and the clock are installed before the manager is created, since its first
        // frame already starts the networks.
        AdNetworkA::Install(&networkA);
        AdNetworkB::Install(&networkB);
        WallClock::Install(&clock);
        // Static members outlive a test, so counts and the continue function left by an earlier
        // test are cleared here.
        MobileAdsManager::adsShown = {};
        MobileAdsManager::continueRunAfterVideo = nullptr;
        // The dispatcher steps before the manager, so a close it carries comes earlier in the same frame.
        AdDispatcher::Post([] {});
        manager = &GameObject::Create("MobileAdsManager")->AddComponent<MobileAdsManager>();
        Frames(1);
    }
    void TearDown() override {
        // The engine goes down first, while the fakes are still installed, so the manager can
        // finish with its networks before they are taken away. The fakes are members of the
        // fixture and outlive this call.
        EngineFixture::TearDown();
        AdProviders::Use(AdProviders::kNone);
        WallClock::Install(nullptr);
        MobileAdsManager::continueRunAfterVideo = nullptr;
        PrefsStore::ResetForTests();
    }

    // Network A's start-up completes: the banner, the interstitial and the rewarded ad are requested.
    void StartNetworkA() { networkA.started(); }
    // Network B's start-up completes and both placements load.
    void LoadBothVideos() {
        // Completing start-up makes the manager ask for both placements and sets loadListener, so
        // this call has to come before the two OnAdLoaded calls.
        networkB.initListener->OnInitializationComplete();
        networkB.loadListener->OnAdLoaded(manager->_orvoAdUnitId);
        networkB.loadListener->OnAdLoaded(manager->_orvoRewardAdUnitId);
    }
    // Moves game time on, in the longest frames the loop takes.
    static void PassGameSeconds(int seconds) { Frames(seconds * 3, 1.0 / 3.0); }

    // The four answers are held together so that one comparison checks them all; the defaulted
    // operator== compares member by member.
    struct Readiness {
        bool interstitial, rewarded, defaultVideo, rewardedVideo;
        bool operator==(const Readiness&) const = default;
    };
    Readiness Ready() const {
        // The first two ask about network A's ads and the last two about network B's placements.
        return {manager->IsInterstitialReady(), manager->IsRewardedAdReady(), manager->isDefaultAdReady(),
                manager->isRewardedAdReady()};
    }

    FakeNetworkA networkA;
    FakeNetworkB networkB;
    FixedClock clock;
    MobileAdsManager* manager = nullptr;
};

TEST_F(MobileAdsManagerTest, StartsBothNetworksChildDirectedAndLoadsEverything) {
    EXPECT_EQ(MobileAdsManager::main, manager);
    EXPECT_TRUE(networkA.childDirected);
    EXPECT_EQ(networkB.metaData, std::vector<std::string>{"privacy.mode=app"});
    ASSERT_TRUE(networkA.started);
    // The callback has been handed over but not run, so this is the state between asking for
    // start-up and its completion.
    EXPECT_TRUE(networkA.interstitialLoads.empty()) << "nothing is requested before start-up completes";
    StartNetworkA();
    EXPECT_EQ(networkA.banners.size(), 1u);
    EXPECT_EQ(networkA.banners[0]->loads, 1);
    EXPECT_EQ(networkA.interstitialLoads.size(), 1u);
    EXPECT_EQ(networkA.rewardedLoads.size(), 1u);
    ASSERT_NE(networkB.initListener, nullptr);
    networkB.initListener->OnInitializationComplete();
    // The order matters in this comparison: the default video is asked for before the rewarded
    // one.
    EXPECT_EQ(networkB.loads, (std::vector<std::string>{"Video", "RewardedVideo"}));
}

// With the default date, ads open on 30 August 2023 at 00:11:55 local time; an unreadable date keeps
// them closed.
TEST_F(MobileAdsManagerTest, StartDateGate) {
    // Everything is loaded up front, so the date alone decides the four answers in the cases
    // below.
    StartNetworkA();
    networkA.DeliverInterstitial();
    networkA.DeliverRewarded();
    LoadBothVideos();
    struct Case {
        const char* what;
        const char* today;
        int addDay;
        local_seconds now;
        bool open;
    };
    // Adding the default 7 days to 23 August gives 30 August at the same time of day, the moment
    // the first two cases stand on either side of.
    const char* kDefault = "08/23/2023 00:11:55";
    // The gate opens at the date plus AddDay, with the exact second included. "01/02/2024" must
    // mean 2 January: read day first it would be 1 February and still be closed on 3 January. The
    // leap day plus one gives 1 March at noon. The bad dates use a clock in 2030, so they are
    // closed because they cannot be read and not because it is too early.
    const Case cases[] = {
        {"a second before", kDefault, 7, At(2023, 8, 30, 0, 11, 54), false},
        {"on the second", kDefault, 7, At(2023, 8, 30, 0, 11, 55), true},
        {"a day after", kDefault, 7, At(2023, 8, 31), true},
        {"a year before", kDefault, 7, At(2022, 8, 30, 0, 11, 55), false},
        {"no days to wait", kDefault, 0, At(2023, 8, 23, 0, 11, 55), true},
        {"one-digit fields", "8/3/2023 0:1:5", 7, At(2023, 8, 10, 0, 1, 5), true},
        {"one-digit fields, a second before", "8/3/2023 0:1:5", 7, At(2023, 8, 10, 0, 1, 4), false},
        {"month and day in month/day order", "01/02/2024 00:00:00", 0, At(2024, 1, 3), true},
        {"month and day, not day/month", "01/02/2024 00:00:00", 0, At(2024, 1, 31), true},
        {"month and day, not day/month", "02/01/2024 00:00:00", 0, At(2024, 1, 31), false},
        {"leap day", "02/29/2024 12:00:00", 1, At(2024, 3, 1, 12), true},
        {"bad: year first", "2023-08-23 00:11:55", 7, At(2030, 1, 1), false},
        {"bad: month 13", "13/01/2023 00:00:00", 7, At(2030, 1, 1), false},
        {"bad: 30 February", "02/30/2023 00:00:00", 7, At(2030, 1, 1), false},
        {"bad: no time", "08/23/2023", 7, At(2030, 1, 1), false},
        {"bad: hour 24", "08/23/2023 24:00:00", 7, At(2030, 1, 1), false},
        {"bad: trailing text", "08/23/2023 00:11:55 PM", 7, At(2030, 1, 1), false},
        {"bad: negative month", "-8/23/2023 00:11:55", 7, At(2030, 1, 1), false},
        {"bad: empty", "", 7, At(2030, 1, 1), false},
    };
    for (const Case& c : cases) {
        // The same manager is used for all cases, so this also shows that the date is read anew
        // when it changes.
        manager->today = c.today;
        manager->AddDay = c.addDay;
        clock.now = c.now;
        EXPECT_EQ(Ready(), (Readiness{c.open, c.open, c.open, c.open})) << c.what;
    }
}

TEST_F(MobileAdsManagerTest, AnUnreadableStartDateIsLoggedOnce) {
    manager->today = "someday";
    manager->IsInterstitialReady();
    EXPECT_NE(Debug::LastLine().find("'someday'"), std::string::npos) << Debug::LastLine();
    // Counted after the first message, so two further checks, one of them for the other network,
    // must add no line.
    const long lines = Debug::LineCount();
    manager->IsInterstitialReady();
    manager->isRewardedAdReady();
    EXPECT_EQ(Debug::LineCount(), lines);
}

// Before the date nothing counts as ready, yet the banner shows and the default video is still tried.
TEST_F(MobileAdsManagerTest, BeforeTheDateOnlyTheUngatedPlacementsShow) {
    // Four weeks before the gate opens. All ads are loaded, so the four false answers below come
    // from the date and not from a missing ad.
    clock.now = At(2023, 8, 1);
    StartNetworkA();
    networkA.DeliverInterstitial();
    networkA.DeliverRewarded();
    LoadBothVideos();
    EXPECT_EQ(Ready(), (Readiness{false, false, false, false}));
    manager->ShowBannerAds();
    EXPECT_TRUE(networkA.banners.back()->visible);
    // Shown although isDefaultAdReady has just said no: that answer includes the date, while the
    // show goes by whether the video is loaded.
    manager->ShowVideoAd();
    ASSERT_EQ(networkB.shows.size(), 1u);
    EXPECT_EQ(networkB.shows[0].first, "Video");
}

// Network A is never started here and never answers a load, so the first request is the test's own
// and stays in flight. It blocks further ones for 300 seconds for the interstitial and 600 for the
// rewarded ad.
TEST_F(MobileAdsManagerTest, ARequestInFlightIsNotRepeatedUntilItCountsAsLost) {
    struct Case {
        const char* what;
        std::function<void()> ask;
        std::function<std::size_t()> loads;
        int life;
        bool says;  // only the interstitial logs what it does
    };
    const Case cases[] = {
        {"interstitial", [this] { manager->ShowInterstitialAds(); },
         [this] { return networkA.interstitialLoads.size(); }, 300, true},
        {"rewarded ad", [this] { manager->RequestRewardedAd(); },
         [this] { return networkA.rewardedLoads.size(); }, 600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const long lines = Debug::LineCount();
        c.ask();
        EXPECT_EQ(c.loads(), 1u);
        if (c.says) {
            EXPECT_EQ(Debug::LastLine(), "RequestInterstitial");
        }
        // One second short of the limit the old request still counts; the single second passed
        // below reaches it exactly and lets a new request through.
        PassGameSeconds(c.life - 1);
        c.ask();
        EXPECT_EQ(c.loads(), 1u) << "still loading";
        if (c.says) {
            EXPECT_EQ(Debug::LastLine(), "Interstitial Is Loading");
        }
        PassGameSeconds(1);
        c.ask();
        EXPECT_EQ(c.loads(), 2u) << "the old request is treated as lost";
        // The interstitial logs one line per call: a request, a refusal and a second request make
        // 3. The rewarded ad stays silent.
        EXPECT_EQ(Debug::LineCount() - lines, c.says ? 3 : 0);
    }
}

TEST_F(MobileAdsManagerTest, AFailedLoadLeavesNothingAndTheNextShowAsksAgain) {
    StartNetworkA();
    const AdNetworkA::Error error{"NoFill", "nothing to show"};
    // A load fails with no ad and an error, the reverse of what Deliver passes.
    networkA.interstitialLoads.back()(nullptr, &error);
    EXPECT_FALSE(manager->IsInterstitialLoading);
    EXPECT_FALSE(manager->IsInterstitialReady());
    // With no ad to show, the call becomes a request: the loads go from 1 to 2 and the shown count
    // stays at 0.
    manager->ShowInterstitialAds();
    EXPECT_EQ(networkA.interstitialLoads.size(), 2u);
    EXPECT_EQ(MobileAdsManager::adsShown.interstitial, 0);
}

// A closed full-screen ad is heard once, on the frame after it closed, and the next one is requested.
TEST_F(MobileAdsManagerTest, AClosedAdRaisesItsEventOnceOnTheNextFrame) {
    struct Case {
        const char* what;
        bool rewarded;
        bool rewardEarned;
    };
    for (const Case c : {Case{"interstitial", false, false}, Case{"rewarded ad, reward earned", true, true},
                         Case{"rewarded ad closed early", true, false}}) {
        SCOPED_TRACE(c.what);
        // Start-up is run again in each pass on the same manager; Deliver then answers the latest
        // request.
        StartNetworkA();
        MobileAdsManager::ClosedEvent& event =
            c.rewarded ? manager->RewardAdClosed : manager->InterstitialClosed;
        int heard = 0;
        Connection listening(event, [&](const Object*, const EventArgs&) { ++heard; });
        std::function<void()> close;
        if (c.rewarded) {
            FakeRewarded* ad = networkA.DeliverRewarded();
            ASSERT_TRUE(manager->IsRewardedAdReady());
            manager->ShowRewardedAd();
            ASSERT_TRUE(ad->shown);
            if (c.rewardEarned) ad->reward({"Reward", 1.0});
            // A copy of the callback, so it can still be run from the dispatcher while the manager
            // lets go of the ad it came from.
            close = ad->onClosed;
        } else {
            FakeInterstitial* ad = networkA.DeliverInterstitial();
            ASSERT_TRUE(manager->IsInterstitialReady());
            manager->ShowInterstitialAds();
            ASSERT_TRUE(ad->shown);
            close = ad->onClosed;
        }
        // The reward is noted when it is earned, before the ad closes, and stays false for an ad
        // closed early.
        EXPECT_EQ(manager->IsRewardFinished, c.rewardEarned);
        // Taken after the show, so the one extra load seen later can only come from the close.
        const std::size_t loadsBefore =
            c.rewarded ? networkA.rewardedLoads.size() : networkA.interstitialLoads.size();
        // The network reports the close from inside a frame, as providers do.
        AdDispatcher::Post(close);
        Frames(1);
        EXPECT_EQ(heard, 0) << "never in the frame it closed";
        EXPECT_EQ(c.rewarded ? networkA.rewardedLoads.size() : networkA.interstitialLoads.size(),
                  loadsBefore + 1)
            << "the next one is asked for at once";
        Frames(1);
        EXPECT_EQ(heard, 1);
        Frames(5);
        EXPECT_EQ(heard, 1);
    }
    // Totals over the three passes: one interstitial and two rewarded ads, the one closed early
    // included.
    EXPECT_EQ(MobileAdsManager::adsShown.interstitial, 1);
    EXPECT_EQ(MobileAdsManager::adsShown.rewarded, 2);
}

TEST_F(MobileAdsManagerTest, TheBannerShowsOnceLoadedOnlyWhileWanted) {
    StartNetworkA();
    FakeBanner& first = *networkA.banners.back();
    // Loading alone shows nothing: a banner appears when it is both loaded and wanted, whichever
    // of the two comes last.
    first.onLoaded();  // the start-up banner loads while nobody wants it
    EXPECT_FALSE(first.visible);
    EXPECT_EQ(MobileAdsManager::adsShown.banner, 0);
    manager->ShowBannerAds();
    manager->ShowBannerAds();
    EXPECT_TRUE(first.visible);
    EXPECT_EQ(MobileAdsManager::adsShown.banner, 1) << "shown once, however often asked";
    manager->HideBannerAds();
    EXPECT_FALSE(first.visible);
    manager->ShowBannerAds();
    // Hiding ends a showing, so asking again counts as a second one.
    EXPECT_EQ(MobileAdsManager::adsShown.banner, 2);

    // A fresh banner asked for before it has loaded appears when it loads.
    manager->HideBannerAds();
    // Replaces the banner, so from here the newest entry in banners is used and not the reference
    // called first.
    manager->RequestBanner();
    manager->ShowBannerAds();
    EXPECT_EQ(MobileAdsManager::adsShown.banner, 2) << "not loaded yet";
    // The wish from the earlier call is remembered, so the load itself brings the banner up and
    // raises the count to 3.
    networkA.banners.back()->onLoaded();
    EXPECT_TRUE(networkA.banners.back()->visible);
    EXPECT_EQ(MobileAdsManager::adsShown.banner, 3);
}

// The manager's own rewarded video (the continue's "VideoContinue" raises showVideo) continues a run;
// outside a run it banks 50 coins once and asks for the coins panel.
TEST_F(MobileAdsManagerTest, AWatchedRewardedVideoContinuesTheRunOrPaysCoins) {
    // Where the player is when the video ends. This decides between continuing the run and paying
    // coins.
    enum class Where { NoRunController, Menu, Run, RunWithoutContinueScreen, RunWithFailingContinue };
    struct Case {
        const char* what;
        Where where;
        int coins;
        int panels;
        int revivals;
    };
    // The wallet starts at 100. Outside a run 50 are added, giving 150, and the panel opens once.
    // In a run the coins stay at 100, even when there is nothing to continue or the continue
    // throws.
    const Case cases[] = {
        {"menu", Where::Menu, 150, 1, 0},
        {"chapter map (no run controller)", Where::NoRunController, 150, 1, 0},
        {"run", Where::Run, 100, 0, 1},
        {"run without a continue screen", Where::RunWithoutContinueScreen, 100, 0, 0},
        {"run whose continue fails", Where::RunWithFailingContinue, 100, 0, 1},
    };
    LoadBothVideos();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrefsStore::SetInt(PrefsKeys::TotalCoins, 100);
        GameObject* scene = GameObject::Create("Scene");
        TotalCoins& wallet = scene->AddComponent<TotalCoins>();
        GameController* gc =
            c.where == Where::NoRunController ? nullptr : &scene->AddComponent<GameController>();
        // Gives the new wallet a frame to start, after which it must be the one behind
        // TotalCoins::Static.
        Frames(1);
        ASSERT_EQ(TotalCoins::Static, &wallet);
        if (gc) gc->currentGameState = c.where == Where::Menu ? GameState::SelectPlayer : GameState::Playing;
        int revivals = 0, panels = 0;
        if (c.where == Where::Run || c.where == Where::RunWithFailingContinue) {
            const bool fail = c.where == Where::RunWithFailingContinue;
            // Captures the counter of this pass by reference, so the function has to be cleared
            // before the pass ends.
            MobileAdsManager::continueRunAfterVideo = [&revivals, fail] {
                ++revivals;
                // Thrown after the count, so the case shows one attempt. The exception must stop
                // inside the manager, and the failed attempt must not be turned into coins.
                if (fail) throw std::runtime_error("no runner");
            };
        }
        Connection panel(VexEvents::showRewardedCoinPanel, [&](std::string_view, const EventArgs&) {
            // Checked while the event is being raised: the wallet still holds 100 then, and the 50
            // coins follow.
            EXPECT_EQ(wallet.getCoinCount(), 100) << "the panel comes just before the coins";
            ++panels;
        });

        // Cleared for each pass, so index 0 below is this pass's show and loads holds just the
        // reload that follows it.
        networkB.shows.clear();
        networkB.loads.clear();
        VexEvents::Raise(VexEvents::showVideo);
        ASSERT_EQ(networkB.shows.size(), 1u);
        EXPECT_EQ(networkB.shows[0].first, "RewardedVideo");
        networkB.shows[0].second->OnShowStart("RewardedVideo");
        networkB.shows[0].second->OnShowComplete("RewardedVideo", AdNetworkB::ShowCompletion::Completed);
        Frames(2);

        EXPECT_EQ(wallet.getCoinCount(), c.coins);
        EXPECT_EQ(panels, c.panels);
        EXPECT_EQ(revivals, c.revivals);
        // The video is used up, so the placement is not ready again until the network reports the
        // next load.
        EXPECT_FALSE(manager->_RewardAdReady);
        EXPECT_EQ(networkB.loads, std::vector<std::string>{"RewardedVideo"}) << "the next video is loaded";

        MobileAdsManager::continueRunAfterVideo = nullptr;
        // The scene and its wallet go before the next pass makes new ones; otherwise the static
        // could still point at the old wallet.
        Object::Destroy(scene);
        Frames(1);
        // Answers the reload from this pass, without which the next pass would have no video to
        // show.
        networkB.loadListener->OnAdLoaded("RewardedVideo");
    }
    EXPECT_EQ(MobileAdsManager::adsShown.rewarded_video, 5);
}

TEST_F(MobileAdsManagerTest, ASkippedVideoStillCountsAsWatched) {
    LoadBothVideos();
    manager->ShowRewardedAd(std::string_view{}, EventArgs::Empty);
    // Completion is what pays, whether the video was watched to its end or skipped. The 50 coins
    // go to the stored total, which starts at 0 after the reset in SetUp.
    networkB.shows.back().second->OnShowComplete("RewardedVideo", AdNetworkB::ShowCompletion::Skipped);
    EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::TotalCoins), 50) << "banked without a wallet on screen";
}

TEST_F(MobileAdsManagerTest, AVideoThatFailsToShowIsLoadedAgainAndPaysNothing) {
    LoadBothVideos();
    // Drops the loads made at start-up, so what remains at the end are the two repeats after the
    // failures.
    networkB.loads.clear();
    manager->ShowVideoAd();
    VexEvents::Raise(VexEvents::showVideo);
    ASSERT_EQ(networkB.shows.size(), 2u);
    // Walks the recorded list while calling the manager. This holds because a failure leads to a
    // new load and not to another show, which would grow the vector under the loop.
    for (const auto& [id, listener] : networkB.shows)
        listener->OnShowFailure(id, AdNetworkB::ShowError::Internal, "player crashed");
    // The rewarded video was asked for second, so its failure is the last line logged.
    EXPECT_EQ(Debug::LastLine(), "Error showing Ad Unit RewardedVideo: Internal - player crashed");
    EXPECT_FALSE(manager->_DefaultAdReady);
    EXPECT_FALSE(manager->_RewardAdReady);
    EXPECT_EQ(networkB.loads, (std::vector<std::string>{"Video", "RewardedVideo"}));
    EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::TotalCoins), 0);
}

// Listener shows belong to the caller: the manager neither routes nor reloads them.
TEST_F(MobileAdsManagerTest, AShowForAnotherListenerReportsToThatListener) {
    struct Other final : AdNetworkB::ShowListener {
        int completed = 0;
        void OnShowFailure(std::string_view, AdNetworkB::ShowError, std::string_view) override {}
        void OnShowStart(std::string_view) override {}
        void OnShowClick(std::string_view) override {}
        void OnShowComplete(std::string_view, AdNetworkB::ShowCompletion) override { ++completed; }
    } other;
    // Asked for before network B has loaded anything: the request is dropped and not kept for
    // later, as the two shows counted below confirm.
    manager->ShowRewardedAd(other);
    EXPECT_TRUE(networkB.shows.empty()) << "nothing loaded, nothing shown";
    LoadBothVideos();
    manager->ShowRewardedAd(other);
    manager->ShowOrvoDefaultAds(other);
    ASSERT_EQ(networkB.shows.size(), 2u);
    // The caller's own listener reaches the network unchanged, for the rewarded placement first
    // and the default one second.
    EXPECT_EQ(networkB.shows[0].second, &other);
    EXPECT_EQ(networkB.shows[1].second, &other);
}

TEST_F(MobileAdsManagerTest, TheGameEventsReachTheManagerOnlyWhileItIsEnabled) {
    LoadBothVideos();
    VexEvents::Raise(VexEvents::showAds);
    ASSERT_EQ(networkB.shows.size(), 1u);
    EXPECT_EQ(networkB.shows[0].first, "Video");
    // Disabling takes the manager's handlers off the events, so the two raises that follow leave
    // the count at 1.
    manager->setEnabled(false);
    VexEvents::Raise(VexEvents::showAds);
    VexEvents::Raise(VexEvents::showVideo);
    EXPECT_EQ(networkB.shows.size(), 1u);
    EXPECT_FALSE(VexEvents::showVideo.HasHandlers());
    manager->setEnabled(true);
    VexEvents::Raise(VexEvents::showVideo);
    // One more show, not two: enabling again adds the handler a single time.
    EXPECT_EQ(networkB.shows.size(), 2u);
}

TEST_F(MobileAdsManagerTest, OneManagerPerProcessAndMainGoesWithItsObject) {
    GameObject* second = GameObject::Create("MobileAdsManager");
    // The second manager has to give way without disturbing the first. The single handler on
    // showVideo shows that it left no subscription behind, which would otherwise start two videos
    // for one event.
    second->AddComponent<MobileAdsManager>();
    Frames(1);
    EXPECT_EQ(MobileAdsManager::main, manager);
    EXPECT_EQ(FindObjectOfType<MobileAdsManager>(), manager) << "the duplicate removed itself";
    EXPECT_EQ(VexEvents::showVideo.HandlerCount(), 1u);
    // Removing the real manager clears main and its subscriptions, so later events find no
    // destroyed object.
    Object::Destroy(&manager->gameObject());
    Frames(1);
    EXPECT_EQ(MobileAdsManager::main, nullptr);
    EXPECT_FALSE(VexEvents::showAds.HasHandlers());
}

// No network on this platform: nothing is ever ready and nothing is ever shown.
class MobileAdsManagerWithoutNetworksTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PrefsStore::ResetForTests();
        // Selects no provider, so the manager runs with neither network present.
        AdProviders::Use(AdProviders::kNone);
        MobileAdsManager::adsShown = {};
    }
    void TearDown() override {
        EngineFixture::TearDown();
        PrefsStore::ResetForTests();
    }
};

TEST_F(MobileAdsManagerWithoutNetworksTest, NothingIsEverReadyOrShown) {
    auto& manager = GameObject::Create("MobileAdsManager")->AddComponent<MobileAdsManager>();
    // Tries every way of showing an ad used here, the direct calls as well as the two game events,
    // and is repeated after each stretch of time.
    const auto ask = [&] {
        manager.ShowBannerAds();
        manager.ShowInterstitialAds();
        manager.ShowRewardedAd();
        manager.ShowVideoAd();
        VexEvents::Raise(VexEvents::showAds);
        VexEvents::Raise(VexEvents::showVideo);
    };
    ask();
    for (int second = 0; second < 700; second += 100) {
        // 300 frames of a third of a second are 100 seconds, and seven rounds make 700. That goes
        // past the 300 and 600 seconds after which requests count as lost, so renewed requests are
        // covered too.
        Frames(300, 1.0 / 3.0);
        EXPECT_FALSE(manager.IsInterstitialReady());
        EXPECT_FALSE(manager.IsRewardedAdReady());
        EXPECT_FALSE(manager.isDefaultAdReady());
        EXPECT_FALSE(manager.isRewardedAdReady());
        ask();
    }
    const AdsShownCounts& shown = MobileAdsManager::adsShown;
    // The counts only ever grow, so a sum of 0 means that each of them is 0.
    EXPECT_EQ(shown.banner + shown.interstitial + shown.rewarded + shown.video + shown.rewarded_video, 0);
    EXPECT_EQ(PrefsStore::GetInt(PrefsKeys::TotalCoins), 0);
}

}  // namespace
}  // namespace lanehop::test
