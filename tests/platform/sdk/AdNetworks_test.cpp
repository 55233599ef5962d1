// The built-in providers of a build with no advertising network: nothing ever becomes ready, and
// what fails says so on a later frame; and the dispatcher that carries every provider's results.
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/AdDispatcher.h"
#include "platform/sdk/AdNetworkA.h"
#include "platform/sdk/AdNetworkB.h"
#include "platform/sdk/AdProviders.h"
#include "support/EngineFixture.h"

namespace lanehop::test {
namespace {

// Selects the providers without a network once the engine is up. The choice is static and outlives
// a test, so it is made again here instead of relying on what ran before.
class AbsentAdNetworksTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AdProviders::Use(AdProviders::kNone);
    }
};

// One object fills all three listener roles of network B, so the results of initialising, loading
// and showing land in a single list in the order they arrive. Load and show failures also carry
// the id they were reported with.
class Listener : public AdNetworkB::InitListener,
                 public AdNetworkB::LoadListener,
                 public AdNetworkB::ShowListener {
public:
    std::vector<std::string> heard;
    void OnInitializationComplete() override { heard.push_back("initialised"); }
    void OnInitializationFailed(AdNetworkB::InitError, std::string_view) override {
        heard.push_back("init failed");
    }
    void OnAdLoaded(std::string_view) override { heard.push_back("loaded"); }
    void OnAdFailedToLoad(std::string_view id, AdNetworkB::LoadError, std::string_view) override {
        heard.push_back("load failed " + std::string(id));
    }
    void OnShowFailure(std::string_view id, AdNetworkB::ShowError, std::string_view) override {
        heard.push_back("show failed " + std::string(id));
    }
    void OnShowStart(std::string_view) override { heard.push_back("start"); }
    void OnShowClick(std::string_view) override { heard.push_back("click"); }
    void OnShowComplete(std::string_view, AdNetworkB::ShowCompletion) override {
        heard.push_back("complete");
    }
};

TEST_F(AbsentAdNetworksTest, NetworkANeverStartsAndEveryLoadFailsOnALaterFrame) {
    AdNetworkA& network = AdNetworkA::Provider();
    bool started = false;
    network.Initialize([&] { started = true; });
    std::vector<std::string> results;
    // The error is read only when no ad was handed over, so a null error next to an ad is not
    // dereferenced.
    network.LoadInterstitial("unit", {}, [&](auto ad, const AdNetworkA::Error* error) {
        results.push_back(ad ? "interstitial" : "no interstitial: " + error->message);
    });
    network.LoadRewarded("unit", {}, [&](auto ad, const AdNetworkA::Error* error) {
        // A missing ad without an error is filed as "rewarded" too, so the expected text proves
        // both that no ad came and that an error did.
        results.push_back(ad || !error ? "rewarded" : "no rewarded ad");
    });
    auto banner = network.CreateBanner("unit", {1080, true}, AdNetworkA::BannerPosition::Bottom);
    bool bannerLoaded = false, bannerFailed = false;
    banner->onLoaded = [&] { bannerLoaded = true; };
    banner->onLoadFailed = [&](const AdNetworkA::Error&) { bannerFailed = true; };
    banner->Load({});
    banner->Show();
    EXPECT_TRUE(results.empty()) << "never inside the call";
    // Three hundred frames are about ten seconds at thirty a second, which gives a late success
    // time to show itself.
    Frames(300);
    EXPECT_FALSE(started);
    EXPECT_EQ(results, (std::vector<std::string>{"no interstitial: no advertising network on this platform",
                                                 "no rewarded ad"}));
    EXPECT_FALSE(bannerLoaded);
    EXPECT_TRUE(bannerFailed);
}

TEST_F(AbsentAdNetworksTest, NetworkBNeverStartsAndLoadsAndShowsFail) {
    AdNetworkB& network = AdNetworkB::Provider();
    Listener listener;
    network.Initialize("game", false, listener);
    network.Load("Video", listener);
    network.Show("Video", listener);
    EXPECT_TRUE(listener.heard.empty());
    Frames(300);
    // Initialising leaves no entry, neither success nor failure, and the two failures keep the
    // order of the calls.
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"load failed Video", "show failed Video"}));
}

TEST_F(AbsentAdNetworksTest, AnUnknownProviderNameChangesNothing) {
    EXPECT_TRUE(AdProviders::IsKnown("none"));
    EXPECT_TRUE(AdProviders::IsKnown("demo"));
    AdProviders::Use(AdProviders::kDemo);
    // The address identifies the provider in use, so the loop can tell that a refused name left
    // the demo in place. Names match exactly: a capital letter or a trailing space is enough to be
    // refused.
    AdNetworkA* demo = &AdNetworkA::Provider();
    for (const char* name : {"", "Demo", "real", "demo "}) {
        EXPECT_FALSE(AdProviders::IsKnown(name)) << name;
        EXPECT_FALSE(AdProviders::Use(name)) << name;
        EXPECT_EQ(&AdNetworkA::Provider(), demo) << name;
    }
    AdProviders::Use(AdProviders::kNone);
    EXPECT_NE(&AdNetworkA::Provider(), demo);
}

class AdDispatcherTest : public EngineFixture {};

TEST_F(AdDispatcherTest, RunsOnALaterFrameAfterItsRealDelayAndDiesWithTheWorld) {
    std::vector<std::string> ran;
    Frames(1);
    AdDispatcher::Post([&] { ran.push_back("now"); });
    AdDispatcher::Post([&] { ran.push_back("in a second"); }, 1.0f);
    Time::timeScale = 0.0f;  // real time: the delay runs out while the game is paused
    Frames(1);
    EXPECT_EQ(ran, std::vector<std::string>{"now"});
    // With the frame before, this makes 29 frames, about 0.97 s of the 1.0 s delay at thirty
    // frames a second; two more make 31, about 1.03 s. The thirtieth is stepped over, so rounding
    // at the exact boundary does not matter.
    Frames(28);
    EXPECT_EQ(ran.size(), 1u);
    Frames(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "in a second"}));
    Time::timeScale = 1.0f;

    // A call may post again: that one waits for the next frame.
    AdDispatcher::Post([&] { AdDispatcher::Post([&] { ran.push_back("again"); }); });
    Frames(1);
    EXPECT_EQ(ran.size(), 2u);
    Frames(1);
    EXPECT_EQ(ran.back(), "again");

    AdDispatcher::Post([&] { ran.push_back("after the end"); });
    // The call is still queued when the world goes, so it has to be dropped: the queue reads zero,
    // and two more frames leave "again" as the last entry.
    World::DestroyAll();
    EXPECT_EQ(AdDispatcher::Pending(), 0u);
    Frames(2);
    EXPECT_EQ(ran.back(), "again");
}

}  // namespace
}  // namespace lanehop::test
