// Ads the test controls, for screens that ask the ad manager for an interstitial or a video:
// network A starts at once and, while fill is on, answers each interstitial request at once with an
// ad that shows once; network B only remembers what it was asked to show. Place the manager, run a
// frame, and count what the screens asked for.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/sdk/AdNetworkA.h"
#include "platform/sdk/AdNetworkB.h"
#include "platform/sdk/AdProviders.h"
#include "platform/sdk/WallClock.h"
#include "services/MobileAdsManager.h"

namespace lanehop::test {

class TestAds {
public:
    class Clock final : public WallClock {
    public:
        // Long past the manager's start date.
        std::chrono::local_seconds LocalNow() const override {
            using namespace std::chrono;
            return local_days{year{2024} / 6 / 1};
        }
    };

    class TestInterstitial final : public AdNetworkA::Interstitial {
    public:
        explicit TestInterstitial(int& shows) : shows_(shows) {}
        bool shown = false;
        bool CanShowAd() const override { return !shown; }
        void Show() override {
            shown = true;
            ++shows_;
        }

    private:
        int& shows_;
    };

    class TestBanner final : public AdNetworkA::Banner {
    public:
        void Load(const AdNetworkA::Request&) override {}
        void Show() override {}
        void Hide() override {}
    };

    class NetworkA final : public AdNetworkA {
    public:
        bool fill = true;
        int interstitialShows = 0;
        TestInterstitial* last = nullptr;  // the manager owns it

        void SetChildDirected(bool) override {}
        void Initialize(std::function<void()> done) override { done(); }
        std::unique_ptr<AdNetworkA::Banner> CreateBanner(std::string_view, BannerSize,
                                                         BannerPosition) override {
            return std::make_unique<TestBanner>();
        }
        void LoadInterstitial(std::string_view, const Request&,
                              Loaded<AdNetworkA::Interstitial> done) override {
            if (!fill) return;  // a request that never comes back: nothing gets ready
            auto ad = std::make_unique<TestInterstitial>(interstitialShows);
            last = ad.get();
            done(std::move(ad), nullptr);
        }
        void LoadRewarded(std::string_view, const Request&, Loaded<Rewarded>) override {}
    };

    class NetworkB final : public AdNetworkB {
    public:
        std::vector<std::string> shows;

        void SetMetaData(std::string_view, std::string_view, std::string_view) override {}
        void Initialize(std::string_view, bool, InitListener&) override {}
        void Load(std::string_view, LoadListener&) override {}
        void Show(std::string_view id, ShowListener&) override { shows.emplace_back(id); }
    };

    // Fresh networks, installed: filling, nothing shown yet.
    void Install() {
        a.fill = true;
        a.interstitialShows = 0;
        a.last = nullptr;
        b.shows.clear();
        AdNetworkA::Install(&a);
        AdNetworkB::Install(&b);
        WallClock::Install(&clock);
    }
    void Uninstall() {
        AdProviders::Use(AdProviders::kNone);
        WallClock::Install(nullptr);
    }
    // The process's manager, kept across scene loads; it starts (and fetches) in the next frame.
    static MobileAdsManager& PlaceManager() {
        GameObject* go = GameObject::Create("MobileAdsManager");
        return go->AddComponent<MobileAdsManager>();
    }
    // Every ad the screens asked to see: interstitials shown and videos asked for.
    int asked() const { return a.interstitialShows + static_cast<int>(b.shows.size()); }
    // The shown interstitial closes; the manager fetches the next one.
    void CloseInterstitial() {
        if (!a.last || !a.last->onClosed) return;
        const std::function<void()> closed = a.last->onClosed;  // the manager drops the ad inside the call
        closed();
    }

    NetworkA a;
    NetworkB b;
    Clock clock;
};

}  // namespace lanehop::test
