// MobileAdsManager: the one ad placement manager of the process. It loads the ads of both networks
// ahead of time, answers whether each is ready (never before the start date), shows what the screens
// ask for and routes the rewards of its own rewarded videos: in a run the video continues the run,
// in the menus it pays coins. Its one rule: network callbacks only change its own state; the events
// the game hears are raised from its frame step, a frame after the ad closed.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/sdk/AdNetworkA.h"
#include "platform/sdk/AdNetworkB.h"

namespace lanehop {

// Ads put on screen since the process started, by placement (the run report's "ads_shown").
struct AdsShownCounts {
    int banner = 0;
    int interstitial = 0;
    int rewarded = 0;        // network A's rewarded ad
    int video = 0;           // network B's default video
    int rewarded_video = 0;  // network B's rewarded video
};

class MobileAdsManager : public Component,
                         public AdNetworkB::InitListener,
                         public AdNetworkB::LoadListener,
                         public AdNetworkB::ShowListener {
public:
    static constexpr float kInterstitialRequestLife = 300.0f;  // game seconds before a request counts as lost
    static constexpr float kRewardedRequestLife = 600.0f;

    static inline MobileAdsManager* main = nullptr;
    static inline AdsShownCounts adsShown;
    // How the continue screen revives the runner after a rewarded video watched during a run. The
    // continue screen sets it while it exists (capturing a handle, not a pointer) and clears it when
    // it goes; unset, the watched video is only logged.
    static inline std::function<void()> continueRunAfterVideo;

    using ClosedEvent = Event<const Object*>;
    ClosedEvent InterstitialClosed;  // the frame after an interstitial closed
    ClosedEvent RewardAdClosed;      // the frame after a network-A rewarded ad closed

    std::unique_ptr<AdNetworkA::Banner> bannerView;
    std::unique_ptr<AdNetworkA::Interstitial> interstitial;
    std::unique_ptr<AdNetworkA::Rewarded> rewardedAd;
    float beforeTime = 0.0f;  // game time the last interstitial request started
    bool IsInterstitialLoading = false;
    std::string BannerId, InterstitialId, RewardAdId;
    int currencyAmountToAward = 50;  // coins for a rewarded video watched outside a run
    float beforeRewardAdTime = 0.0f;
    bool IsRewardAdLoading = false;
    bool IsRewardFinished = false;  // network A reported the reward of the current show as earned
    std::string today;              // start date of the gate, "MM/DD/YYYY HH:MM:SS"
    int AddDay = 7;
    bool showBannerDown = false;  // the banner is wanted on screen
    bool IsInterstitialClosed = false;
    bool IsRewardAdClosed = false;
    std::string _orvoGameId;
    std::string _orvoAdUnitId;        // network B default video placement
    std::string _orvoRewardAdUnitId;  // network B rewarded video placement
    bool _DefaultAdReady = false;
    bool _RewardAdReady = false;

    MobileAdsManager();

    // Banner (no start-date gate).
    void ShowBannerAds();
    void HideBannerAds();
    void RequestBanner();
    void HandleAdLoaded();
    static AdNetworkA::Request CreateAdRequest();

    // Network A interstitial.
    void RequestInterstitial();
    bool IsInterstitialReady() const;
    void ShowInterstitialAds();
    void OnInterstitialClosed();

    // Network A rewarded ad; the subscriber of RewardAdClosed pays the reward.
    void RequestRewardedAd();
    bool IsRewardedAdReady() const;
    void ShowRewardedAd();
    void OnRewardAdClosed();

    // Network B videos.
    void InitOrvoAds();
    void LoadOrvoAd();
    void LoadOrvoRewardAd();
    void ShowAd(std::string_view sender, const EventArgs& args);          // on VexEvents.showAds
    void ShowRewardedAd(std::string_view sender, const EventArgs& args);  // on VexEvents.showVideo
    void ShowRewardedAd(AdNetworkB::ShowListener& listener);              // the caller hears the outcome
    void ShowOrvoDefaultAds(AdNetworkB::ShowListener& listener);          // no readiness test
    void ShowVideoAd();                                                   // no readiness test
    bool isRewardedAdReady() const;
    bool isDefaultAdReady() const;
    void playerWatchedVideo();

    // Network B's answers for the manager's own start-up, loads and shows.
    void OnInitializationComplete() override;
    void OnInitializationFailed(AdNetworkB::InitError error, std::string_view message) override;
    void OnAdLoaded(std::string_view placementId) override;
    void OnAdFailedToLoad(std::string_view placementId, AdNetworkB::LoadError error,
                          std::string_view message) override;
    void OnShowFailure(std::string_view placementId, AdNetworkB::ShowError error,
                       std::string_view message) override;
    void OnShowStart(std::string_view placementId) override;
    void OnShowClick(std::string_view placementId) override;
    void OnShowComplete(std::string_view placementId, AdNetworkB::ShowCompletion state) override;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The start-date gate: open once the local time reaches today + AddDay days.
    bool StartDateReached() const;
    std::optional<std::chrono::local_seconds> StartDate() const;
    void OnInterstitialLoaded(std::unique_ptr<AdNetworkA::Interstitial> ad);
    void OnRewardedLoaded(std::unique_ptr<AdNetworkA::Rewarded> ad);
    void InterstitialAdClosed();
    void RewardedAdClosed();
    void PutBannerOnScreen();
    void ShowPlacement(const std::string& placementId, AdNetworkB::ShowListener& listener);
    void ContinueRun();
    void PayReward();
    static void RaiseIfHeard(ClosedEvent& event, const Object* sender);

    bool duplicate_ = false;  // a second manager, removing itself
    bool bannerLoaded_ = false;
    bool bannerOnScreen_ = false;
    int interstitialClosedFrame_ = 0;
    int rewardAdClosedFrame_ = 0;
    Connection showAds_, showVideo_;
    Connection interstitialClosedSelf_, rewardAdClosedSelf_;
    // The last start date read, so each unreadable text is logged once.
    mutable std::string readDate_;
    mutable std::optional<std::chrono::local_seconds> readStart_;
};

}  // namespace lanehop
