// The game scene with an ad manager whose two networks the test answers by hand: network A's
// interstitial and rewarded ad load when the test delivers them, network B remembers every show and
// its listener. The clock stands past the ads' start date, so whatever has loaded counts as ready.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sdk/AdNetworkA.h"
#include "platform/sdk/AdNetworkB.h"
#include "platform/sdk/AdProviders.h"
#include "platform/sdk/WallClock.h"
#include "platform/ui/UIButton.h"
#include "runner/RunnerContactFixture.h"
#include "services/MobileAdsManager.h"

namespace lanehop::test {

// Puts fake ad networks and a fixed clock behind the platform's static hooks, then drives a real
// MobileAdsManager against them. The fakes store the callbacks and listeners they are given
// instead of answering, so a load finishes only when a test calls LoadInterstitial or
// LoadRewardedVideo. Both replay what the manager registered, so LoadMenu has to run first.
// Results are read from interstitialShows and Shows.
class MenuAdsFixture : public RunnerContactFixture {
protected:
    class Clock final : public WallClock {
    public:
        std::chrono::local_seconds LocalNow() const override {
            using namespace std::chrono;
            // Midnight on 1 January 2024 at every call: the time never advances during a test.
            return local_days{year{2024} / 1 / 1};
        }
    };
    class Interstitial final : public AdNetworkA::Interstitial {
    public:
        // Points at the fixture's counter, so the count outlives the ad, which is handed over by
        // unique_ptr. It must be set before Show, which dereferences it unchecked.
        int* shows = nullptr;
        bool shown = false;
        // An ad is good for one showing: after Show this stays false, and another needs a new
        // load.
        bool CanShowAd() const override { return !shown; }
        void Show() override {
            shown = true;
            ++*shows;
        }
    };
    class Rewarded final : public AdNetworkA::Rewarded {
    public:
        bool shown = false;
        bool CanShowAd() const override { return !shown; }
        // The reward callback is dropped, so showing this ad never grants anything.
        void Show(std::function<void(const AdNetworkA::Reward&)>) override { shown = true; }
    };
    class FakeBanner final : public AdNetworkA::Banner {
    public:
        void Load(const AdNetworkA::Request&) override {}
        void Show() override {}
        void Hide() override {}
    };
    class NetworkA final : public AdNetworkA {
    public:
        std::function<void()> started;
        // Inside this class the name Interstitial finds the base's AdNetworkA::Interstitial before
        // the fixture's fake, so these callbacks take the interface type; the same goes for
        // Rewarded.
        std::vector<Loaded<Interstitial>> interstitialLoads;
        std::vector<Loaded<Rewarded>> rewardedLoads;
        void SetChildDirected(bool) override {}
        void Initialize(std::function<void()> done) override { started = std::move(done); }
        std::unique_ptr<Banner> CreateBanner(std::string_view, BannerSize, BannerPosition) override {
            return std::make_unique<FakeBanner>();
        }
        void LoadInterstitial(std::string_view, const Request&, Loaded<Interstitial> done) override {
            interstitialLoads.push_back(std::move(done));
        }
        void LoadRewarded(std::string_view, const Request&, Loaded<Rewarded> done) override {
            rewardedLoads.push_back(std::move(done));
        }
    };
    class NetworkB final : public AdNetworkB {
    public:
        InitListener* initListener = nullptr;
        LoadListener* loadListener = nullptr;
        // One entry per call, in order. The placement is copied into a string because the view may
        // not outlive the call; the listener is not owned.
        std::vector<std::pair<std::string, ShowListener*>> shows;
        void SetMetaData(std::string_view, std::string_view, std::string_view) override {}
        void Initialize(std::string_view, bool, InitListener& listener) override { initListener = &listener; }
        void Load(std::string_view, LoadListener& listener) override { loadListener = &listener; }
        void Show(std::string_view id, ShowListener& listener) override { shows.emplace_back(id, &listener); }
    };

    void SetUp() override {
        RunnerContactFixture::SetUp();
        AdNetworkA::Install(&networkA);
        AdNetworkB::Install(&networkB);
        WallClock::Install(&clock);
        // Static state outlives a test, so it is reset here to keep one test's ads out of the
        // next.
        MobileAdsManager::adsShown = {};
        GameObject* go = GameObject::Create("MobileAdsManager");
        // LoadMenu loads a scene afterwards, and the manager has to survive that.
        DontDestroyOnLoad(*go);
        ads = &go->AddComponent<MobileAdsManager>();
    }
    void TearDown() override {
        RunnerContactFixture::TearDown();
        AdProviders::Use(AdProviders::kNone);
        // The clock is a member of the fixture, so the installed pointer would dangle once the
        // fixture is destroyed.
        WallClock::Install(nullptr);
    }

    // The game scene on its main menu, with the manager started.
    void LoadMenu() {
        SceneManager::LoadImmediately(GameSceneContent::kSceneName);
        Frames(2);
    }
    // Network A starts and its interstitial loads.
    void LoadInterstitial() {
        // Emptying the callback before running it makes network A start only once, however often
        // this is called.
        if (networkA.started) std::exchange(networkA.started, nullptr)();
        auto ad = std::make_unique<Interstitial>();
        ad->shows = &interstitialShows;
        // Answers the newest request, which must exist, since back() on an empty list is
        // undefined. The callback stays in the list.
        networkA.interstitialLoads.back()(std::move(ad), nullptr);
    }
    // Network B starts and its rewarded video loads.
    void LoadRewardedVideo() {
        if (networkB.initListener) std::exchange(networkB.initListener, nullptr)->OnInitializationComplete();
        // Needs a Load call to have set the listener by now, at the latest during the
        // initialization callback above.
        networkB.loadListener->OnAdLoaded(ads->_orvoRewardAdUnitId);
    }
    // The button of that name on an object shown now, or nullptr.
    static UIButton* ShownButton(std::string_view name) {
        UIButton* found = nullptr;
        World::ForEachObject([&](GameObject& go) {
            // The first match is kept. An active object of that name without a UIButton leaves
            // found null, so the search goes on.
            if (!found && go.name == name && go.activeInHierarchy()) found = go.GetComponent<UIButton>();
        });
        return found;
    }
    int Shows(const std::string& placement) const {
        int n = 0;
        // Counts exact matches: after shows of "a", "b" and "a", Shows("a") is 2.
        for (const auto& s : networkB.shows) n += s.first == placement ? 1 : 0;
        return n;
    }

    NetworkA networkA;
    NetworkB networkB;
    Clock clock;
    MobileAdsManager* ads = nullptr;
    int interstitialShows = 0;
};

}  // namespace lanehop::test
