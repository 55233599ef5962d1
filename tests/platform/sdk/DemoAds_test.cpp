// The demo ad networks: loads that finish after a moment of real time, placeholders over everything
// that take every press, count down, and close only through their close button once the countdown is
// over; all of it on real time, so it works while the game is paused.
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/AdProviders.h"
#include "platform/sdk/DemoAdNetworkA.h"
#include "platform/sdk/DemoAdNetworkB.h"
#include "platform/sdk/DemoAdOverlay.h"
#include "platform/ui/UIFixture.h"
#include "platform/ui/UIPanel.h"

namespace lanehop::test {
namespace {

// Has to match the frame step of the fixture, because Seconds() turns every wait in these tests
// into a number of frames with it.
constexpr int kFramesPerSecond = 30;

class DemoAdsTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        // Positions in the tests, such as the corner press and the banner's width, are given in
        // pixels of this window.
        SetWindow(1080, 1920);
        AdProviders::Use(AdProviders::kDemo);
        Time::timeScale = 1.0f;
    }
    void TearDown() override {
        // The base fixture is torn down first; the provider choice and the time scale are static,
        // so they are put back afterwards for whatever test follows.
        UIFixture::TearDown();
        AdProviders::Use(AdProviders::kNone);
        Time::timeScale = 1.0f;
    }
    // Adding a half before the cast rounds to the nearest frame, so a product that falls just
    // short of a whole number does not lose one: 0.1 s is 3 frames.
    static void Seconds(double s) { Frames(static_cast<int>(s * kFramesPerSecond + 0.5)); }

    // Gives null when no overlay is open, which the tests use as the sign that an ad has left the
    // screen.
    static DemoAdOverlay* Overlay() { return FindObjectOfType<DemoAdOverlay>(); }
    // A whole press without a frame in between: down and up at the same point, so whatever the
    // press triggers has already happened when this returns.
    void PressCentreOf(const GameObject& object) {
        const Vector2 at = object.GetComponent<UIRect>()->screenRect().center();
        Down(at);
        Up(at);
    }

    // The callback fills the local while the frames run, 0.1 s past the load delay, and the caller
    // then owns the ad. A failed load gives back null. The local has to outlive the wait because
    // the callback holds it by reference.
    std::unique_ptr<AdNetworkA::Interstitial> LoadInterstitial() {
        std::unique_ptr<AdNetworkA::Interstitial> held;
        AdProviders::DemoA().LoadInterstitial(
            "unit", {}, [&](auto ad, const AdNetworkA::Error*) { held = std::move(ad); });
        Seconds(DemoAdNetworkA::kLoadDelay + 0.1);
        return held;
    }
    std::unique_ptr<AdNetworkA::Rewarded> LoadRewarded() {
        std::unique_ptr<AdNetworkA::Rewarded> held;
        AdProviders::DemoA().LoadRewarded("unit", {},
                                          [&](auto ad, const AdNetworkA::Error*) { held = std::move(ad); });
        Seconds(DemoAdNetworkA::kLoadDelay + 0.1);
        return held;
    }
};

// What network B told a listener, in order.
class RecordingListener : public AdNetworkB::LoadListener, public AdNetworkB::ShowListener {
public:
    std::vector<std::string> heard;
    void OnAdLoaded(std::string_view id) override { heard.push_back("loaded " + std::string(id)); }
    void OnAdFailedToLoad(std::string_view id, AdNetworkB::LoadError, std::string_view) override {
        heard.push_back("load failed " + std::string(id));
    }
    // The error's name goes into the text, so a test can tell a show refused as NotReady from one
    // refused for another reason.
    void OnShowFailure(std::string_view id, AdNetworkB::ShowError error, std::string_view) override {
        heard.push_back("show failed " + std::string(id) + " " + std::string(AdNetworkB::NameOf(error)));
    }
    void OnShowStart(std::string_view id) override { heard.push_back("start " + std::string(id)); }
    void OnShowClick(std::string_view id) override { heard.push_back("click " + std::string(id)); }
    void OnShowComplete(std::string_view id, AdNetworkB::ShowCompletion state) override {
        heard.push_back("complete " + std::string(id) +
                        (state == AdNetworkB::ShowCompletion::Completed ? " watched" : " not watched"));
    }
};

TEST_F(DemoAdsTest, EveryLoadFinishesAfterItsDelayOfRealTimeEvenWhilePaused) {
    struct Case {
        const char* what;
        float timeScale;
    };
    for (const Case c : {Case{"running", 1.0f}, Case{"paused", 0.0f}, Case{"sped up", 1.4f}}) {
        SCOPED_TRACE(c.what);
        Time::timeScale = c.timeScale;
        bool interstitial = false, rewarded = false;
        RecordingListener videos;
        // The ad arrives by value and dies when the callback returns, so whether it can be shown
        // has to be asked in here; only the flag is kept.
        AdProviders::DemoA().LoadInterstitial("unit", {}, [&](auto ad, const AdNetworkA::Error* error) {
            interstitial = ad && !error && ad->CanShowAd();
        });
        AdProviders::DemoA().LoadRewarded("unit", {}, [&](auto ad, const AdNetworkA::Error* error) {
            rewarded = ad && !error && ad->CanShowAd();
        });
        AdProviders::DemoB().Load("Video", videos);
        // The check brackets the delay: nothing 0.1 s before it, everything 0.1 s after it.
        // Network B is measured with network A's delay, so the two must stay within that margin of
        // each other.
        Seconds(DemoAdNetworkA::kLoadDelay - 0.1);
        EXPECT_FALSE(interstitial || rewarded);
        EXPECT_TRUE(videos.heard.empty());
        EXPECT_FALSE(AdProviders::DemoB().IsLoaded("Video"));
        Seconds(0.2);
        EXPECT_TRUE(interstitial);
        EXPECT_TRUE(rewarded);
        EXPECT_EQ(videos.heard, std::vector<std::string>{"loaded Video"});
        AdProviders::Use(AdProviders::kDemo);  // nothing loaded for the next case
    }
}

TEST_F(DemoAdsTest, ThePlaceholderTakesEveryPressSoNothingUnderneathReacts) {
    // The panel fills the whole window and reports its buttons by name, so a press that slipped
    // through the placeholder would show up in gameClicks.
    UIPanel& game =
        Rect("Game", nullptr, UIRect::Anchor::Center, {}, {1080, 1920}).gameObject().AddComponent<UIPanel>();
    std::vector<std::string> gameClicks;
    game.onButton = [&](std::string_view name) { gameClicks.emplace_back(name); };
    UIButton& play = Button("Play", &game.gameObject(), UIRect::Anchor::Center, {0, -620}, {600, 200});
    // The game's dialogs sit high; the placeholder still covers them.
    game.GetComponent<UIRect>()->sortingOrder = 100;
    auto ad = LoadInterstitial();
    ASSERT_TRUE(ad);
    ad->Show();
    EXPECT_FALSE(ad->CanShowAd()) << "an ad shows once";
    Frames(1);
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_EQ(DemoAdOverlay::OpenCount(), 1u);

    PressCentreOf(play.gameObject());
    EXPECT_TRUE(gameClicks.empty()) << "the press was the ad's";
    const Vector2 corner{20, 20};
    Down(corner);
    // Asked while the press is still held, at a point away from the play button and near the
    // window's edge.
    EXPECT_TRUE(Input::IsPointerOverGameObject())
        << "even a press on the bare dimmer is the UI's, not a swipe";
    Up(corner);
    EXPECT_TRUE(gameClicks.empty());
}

TEST_F(DemoAdsTest, CountsDownAndClosesOnlyThroughItsButtonOnceTheCountdownIsOver) {
    auto ad = LoadInterstitial();
    ASSERT_TRUE(ad);
    int closed = 0;
    ad->onClosed = [&] { ++closed; };
    ad->Show();
    Frames(1);
    DemoAdOverlay* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    // The reference is taken while the button is still inactive and stays in use until the ad is
    // closed.
    GameObject& close = *overlay->closeButton;
    EXPECT_EQ(overlay->countdownText->text, "5");
    EXPECT_FALSE(close.activeSelf());
    // The texts fit the time left, rounded up: after this wait about 1.03 s have gone, leaving
    // 3.97 and showing "4"; three seconds later about 0.97 are left and "1" is shown.
    Seconds(1.0);
    EXPECT_EQ(overlay->countdownText->text, "4");

    // Neither the place of the close button nor the back key ends the ad early.
    const Vector2 closeAt = close.GetComponent<UIRect>()->Resolve({0, 0, 1080, 1920}, 1.0f).center();
    // The point was resolved against the full 1080 by 1920 window while the button is inactive, so
    // this press lands where the button will appear.
    Down(closeAt);
    Up(closeAt);
    Tap(KeyCode::Escape);
    // A direct call is ignored as well, so the rule sits in the overlay itself and not just in its
    // input handling.
    overlay->Close();
    Seconds(3.0);
    EXPECT_EQ(overlay->countdownText->text, "1");
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(overlay->countdownOver());

    Seconds(1.0);
    EXPECT_TRUE(overlay->countdownOver());
    EXPECT_TRUE(close.activeSelf());
    EXPECT_EQ(closed, 0) << "an ad stays until the player closes it";
    Seconds(10.0);
    ASSERT_EQ(Overlay(), overlay);
    PressCentreOf(close);
    // The close is reported during the press, before another frame runs. The overlay is looked for
    // two frames later, and its removal must not report a second time.
    EXPECT_EQ(closed, 1);
    Frames(2);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(closed, 1);
}

TEST_F(DemoAdsTest, TheBackKeyClosesOnceTheCountdownIsOver) {
    auto ad = LoadInterstitial();
    int closed = 0;
    ad->onClosed = [&] { ++closed; };
    ad->Show();
    Seconds(DemoAdOverlay::kCountdownSeconds + 0.1);
    // The same key that is ignored during the countdown is accepted here, 0.1 s after its end.
    Tap(KeyCode::Escape);
    EXPECT_EQ(closed, 1);
}

// The reward is earned by watching to the end, paused or not; closing then reports the close.
TEST_F(DemoAdsTest, ARewardedAdRewardsOnlyWhenItsCountdownIsOver) {
    for (const float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        auto ad = LoadRewarded();
        ASSERT_TRUE(ad);
        // The scale changes after the load, so in the second pass it is the countdown that runs
        // with the game paused.
        Time::timeScale = scale;
        std::vector<std::string> heard;
        ad->onClosed = [&] { heard.push_back("closed"); };
        ad->Show([&](const AdNetworkA::Reward&) { heard.push_back("reward"); });
        // With a countdown of five seconds this stops at 4.8 s, and the next wait goes on to 5.1
        // s, so the reward has to fall between them and before any press.
        Seconds(DemoAdOverlay::kCountdownSeconds - 0.2);
        EXPECT_TRUE(heard.empty());
        Seconds(0.3);
        EXPECT_EQ(heard, std::vector<std::string>{"reward"});
        PressCentreOf(*Overlay()->closeButton);
        EXPECT_EQ(heard, (std::vector<std::string>{"reward", "closed"}));
        // A frame runs before the next pass, which looks its overlay up by type and could
        // otherwise take a leftover one for its own.
        Frames(1);
        Time::timeScale = 1.0f;
    }
}

TEST_F(DemoAdsTest, AnAdThatIsGoneWhileShowingReportsNothing) {
    auto ad = LoadRewarded();
    int heard = 0;
    ad->onClosed = [&] { ++heard; };
    ad->Show([&](const AdNetworkA::Reward&) { ++heard; });
    // Destroying the ad does not take its overlay away: the placeholder still counts down and can
    // be closed, but neither the reward nor the close handler may run any more.
    ad.reset();
    Seconds(DemoAdOverlay::kCountdownSeconds + 0.1);
    PressCentreOf(*Overlay()->closeButton);
    EXPECT_EQ(heard, 0);
}

TEST_F(DemoAdsTest, AVideoShowsOncePerLoadAndReportsWatchedWhenClosed) {
    RecordingListener listener;
    DemoAdNetworkB& videos = AdProviders::DemoB();
    videos.Show("RewardedVideo", listener);
    EXPECT_TRUE(listener.heard.empty()) << "results never arrive inside the call";
    Frames(1);
    EXPECT_EQ(listener.heard, std::vector<std::string>{"show failed RewardedVideo NotReady"});
    EXPECT_EQ(Overlay(), nullptr);

    listener.heard.clear();
    videos.Load("RewardedVideo", listener);
    Seconds(DemoAdNetworkB::kLoadDelay + 0.1);
    videos.Show("RewardedVideo", listener);
    // Showing uses up the load at once, not when the video is closed, which is why the later show
    // without a new load fails with NotReady.
    EXPECT_FALSE(videos.IsLoaded("RewardedVideo"));
    Seconds(DemoAdOverlay::kCountdownSeconds + 0.1);
    ASSERT_NE(Overlay(), nullptr);
    PressCentreOf(*Overlay()->closeButton);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"loaded RewardedVideo", "start RewardedVideo",
                                                        "complete RewardedVideo watched"}));
    listener.heard.clear();
    videos.Show("RewardedVideo", listener);
    Frames(1);
    EXPECT_EQ(listener.heard, std::vector<std::string>{"show failed RewardedVideo NotReady"});
}

TEST_F(DemoAdsTest, AListenerThatIsGoneHearsNothing) {
    auto listener = std::make_unique<RecordingListener>();
    AdProviders::DemoB().Load("Video", *listener);
    // The listener goes while its load is still pending. The load itself carries on and leaves the
    // video ready, just with nobody told.
    listener.reset();
    Seconds(DemoAdNetworkB::kLoadDelay + 0.1);  // would crash on a listener that is gone
    EXPECT_TRUE(AdProviders::DemoB().IsLoaded("Video"));
}

TEST_F(DemoAdsTest, TheBannerAppearsOnceLoadedAndWhileWanted) {
    auto banner = AdProviders::DemoA().CreateBanner("unit", {1080, true}, AdNetworkA::BannerPosition::Bottom);
    int loaded = 0;
    banner->onLoaded = [&] { ++loaded; };
    // Showing before loading is remembered as a wish: the strip appears by itself when the load
    // finishes, without a second call.
    banner->Show();
    banner->Load({});
    Frames(1);
    EXPECT_EQ(GameObject::Find("DemoBanner"), nullptr) << "nothing to show before it has loaded";
    Seconds(DemoAdNetworkA::kLoadDelay + 0.1);
    EXPECT_EQ(loaded, 1);
    GameObject* strip = GameObject::Find("DemoBanner");
    ASSERT_NE(strip, nullptr);
    const ScreenRect at = strip->GetComponent<UIRect>()->screenRect();
    // With the banner at the bottom, a y of 0 is the lower edge of the window, so screen positions
    // count upwards.
    EXPECT_EQ(at.y, 0.0f);
    EXPECT_EQ(at.width, 1080.0f);
    // Hiding and showing take effect without a frame in between and need no new load, while
    // destroying the banner is given one frame.
    banner->Hide();
    EXPECT_EQ(GameObject::Find("DemoBanner"), nullptr);
    banner->Show();
    EXPECT_NE(GameObject::Find("DemoBanner"), nullptr);
    banner.reset();
    Frames(1);
    EXPECT_EQ(GameObject::Find("DemoBanner"), nullptr) << "a destroyed banner leaves the screen";
}

}  // namespace
}  // namespace lanehop::test
