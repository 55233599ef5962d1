/*
 * Loads, shows and counts the ads of two networks and hands out what a watched video earns.
 * Network A's banner, interstitial and rewarded ad are objects owned here and requested once its
 * start-up callback arrives; network B works by placement name, reports to this object as
 * listener, and leaves a ready flag per placement. Closing a network A ad requests its successor
 * at once, while the closed event waits for Update in a later frame. A completed network B
 * rewarded video goes to playerWatchedVideo, which either continues the run or pays coins.
 */
#include "services/MobileAdsManager.h"

#include <exception>
#include <utility>

#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "core/TotalCoins.h"
#include "core/VexEvents.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/WallClock.h"
#include "platform/store/PrefsStore.h"
#include "services/AdSettings.h"
#include "services/CalendarDate.h"

namespace lanehop {

namespace {
// Without a game controller there is no run, so a video watched then earns coins.
bool IsRunUnderWay() {
    const GameController* gc = GameController::Static;
    return gc && gc->currentGameState != GameState::SelectPlayer;
}
}  // namespace

MobileAdsManager::MobileAdsManager()
    : BannerId(AdSettings::BannerId),
      InterstitialId(AdSettings::InterstitialId),
      RewardAdId(AdSettings::RewardAdId),
      today(AdSettings::StartDate),
      AddDay(AdSettings::StartDelayDays),
      _orvoGameId(AdSettings::GameId),
      _orvoAdUnitId(AdSettings::DefaultVideoPlacement),
      _orvoRewardAdUnitId(AdSettings::RewardedVideoPlacement) {}

// --- Start-up and the frame step ---

void MobileAdsManager::Awake() {
    if (main && main != this) {
        // The flag makes Start and OnEnable of a second copy do nothing, so it neither starts the
        // networks again nor answers the show events twice.
        duplicate_ = true;
        Object::Destroy(&gameObject());
        return;
    }
    DontDestroyOnLoad(gameObject());
    main = this;
}

void MobileAdsManager::Start() {
    if (duplicate_) return;
    AdNetworkA& network = AdNetworkA::Provider();
    // Set before Initialize, and so before the first ad requests, which its callback makes.
    network.SetChildDirected(true);
    // Network callbacks hold a handle instead of this, because an answer may come after the
    // component is gone; the null check then drops it. The other callbacks below follow the same
    // pattern.
    const Handle<MobileAdsManager> self(this);
    network.Initialize([self] {
        MobileAdsManager* m = self.get();
        if (!m) return;
        m->RequestBanner();
        m->RequestInterstitial();
        m->RequestRewardedAd();
    });
    InitOrvoAds();
}

void MobileAdsManager::OnEnable() {
    if (duplicate_) return;
    showAds_.Connect(VexEvents::showAds,
                     [this](std::string_view sender, const EventArgs& args) { ShowAd(sender, args); });
    showVideo_.Connect(VexEvents::showVideo, [this](std::string_view sender, const EventArgs& args) {
        ShowRewardedAd(sender, args);
    });
}

void MobileAdsManager::OnDisable() {
    showAds_.Disconnect();
    showVideo_.Disconnect();
}

void MobileAdsManager::OnDestroy() {
    // A duplicate being destroyed must not clear the pointer to the instance that stays.
    if (main == this) main = nullptr;
    interstitialClosedSelf_.Disconnect();
    rewardAdClosedSelf_.Disconnect();
    bannerView.reset();
    interstitial.reset();
    rewardedAd.reset();
}

void MobileAdsManager::Update() {
    const int frame = Time::frameCount;
    // An ad closed in frame 120 is announced in frame 121 at the earliest, outside the network's
    // own callback. The flag is cleared before the event is raised, so a close that happens during
    // the handlers is kept for a later frame.
    if (IsInterstitialClosed && frame > interstitialClosedFrame_) {
        IsInterstitialClosed = false;
        RaiseIfHeard(InterstitialClosed, this);
    }
    if (IsRewardAdClosed && frame > rewardAdClosedFrame_) {
        IsRewardAdClosed = false;
        RaiseIfHeard(RewardAdClosed, this);
    }
}

void MobileAdsManager::RaiseIfHeard(ClosedEvent& event, const Object* sender) {
    if (event.HasHandlers()) event.Invoke(sender, EventArgs::Empty);
}

// --- Start-date gate ---

std::optional<std::chrono::local_seconds> MobileAdsManager::StartDate() const {
    // The text is parsed only when it changes, so repeated readiness checks are cheap and an
    // unreadable date is logged once, not at each check.
    if (today != readDate_) {
        readDate_ = today;
        readStart_ = CalendarDate::Parse(today);
        // A date that cannot be read keeps ads closed rather than opening them early.
        if (!readStart_)
            Debug::Log("The ads' start date '" + today + "' is not MM/DD/YYYY HH:MM:SS: ads stay off");
    }
    return readStart_;
}

bool MobileAdsManager::StartDateReached() const {
    const auto start = StartDate();
    if (!start) return false;
    // The time of day counts too: with a delay of 7 days and a start at 00:11:55, the gate opens
    // on the seventh day after at 00:11:55, not at midnight. The device's local time decides.
    return WallClock::Current().LocalNow() >= *start + std::chrono::days{AddDay};
}

// --- Banner ---

AdNetworkA::Request MobileAdsManager::CreateAdRequest() {
    return {};
}

void MobileAdsManager::RequestBanner() {
    // The old banner goes first, and both flags with it, since they describe the banner object and
    // not the wish to show one; that wish stays in showBannerDown.
    bannerView.reset();
    bannerLoaded_ = false;
    bannerOnScreen_ = false;
    const AdNetworkA::BannerSize size{Screen::width, Screen::height >= Screen::width};
    bannerView = AdNetworkA::Provider().CreateBanner(BannerId, size, AdNetworkA::BannerPosition::Bottom);
    const Handle<MobileAdsManager> self(this);
    // The handler is attached before Load so that an answer arriving during the call is not
    // missed.
    bannerView->onLoaded = [self] {
        if (MobileAdsManager* m = self.get()) m->HandleAdLoaded();
    };
    bannerView->Load(CreateAdRequest());
}

void MobileAdsManager::HandleAdLoaded() {
    bannerLoaded_ = true;
    if (!bannerView) return;
    if (showBannerDown) {
        PutBannerOnScreen();
    } else {
        bannerView->Hide();
        bannerOnScreen_ = false;
    }
}

void MobileAdsManager::PutBannerOnScreen() {
    bannerView->Show();
    // Counts appearances, not calls. Showing before the load finishes counts nothing;
    // HandleAdLoaded then comes here again and counts one. A further ShowBannerAds adds nothing
    // until HideBannerAds has cleared bannerOnScreen_.
    if (bannerLoaded_ && !bannerOnScreen_) ++adsShown.banner;
    bannerOnScreen_ = bannerLoaded_;
}

void MobileAdsManager::ShowBannerAds() {
    Debug::Log("Show Banner Ads");
    showBannerDown = true;
    if (bannerView) {
        PutBannerOnScreen();
    } else {
        RequestBanner();
    }
}

void MobileAdsManager::HideBannerAds() {
    showBannerDown = false;
    Debug::Log("Hide Banner Ads");
    if (bannerView) bannerView->Hide();
    bannerOnScreen_ = false;
}

// --- Interstitial ---

void MobileAdsManager::RequestInterstitial() {
    // Only one request runs at a time, but a pending one blocks others no longer than its
    // lifetime, so an answer that never comes cannot stop loading for good.
    if (IsInterstitialLoading && Time::time - beforeTime < kInterstitialRequestLife) {
        Debug::Log("Interstitial Is Loading");
        return;
    }
    Debug::Log("RequestInterstitial");
    IsInterstitialLoading = true;
    beforeTime = Time::time;
    interstitial.reset();
    const Handle<MobileAdsManager> self(this);
    AdNetworkA::Provider().LoadInterstitial(
        InterstitialId, CreateAdRequest(),
        [self](std::unique_ptr<AdNetworkA::Interstitial> ad, const AdNetworkA::Error* error) {
            MobileAdsManager* m = self.get();
            if (!m) return;
            // Cleared on failure as well, so the next request is not turned away. A failed load is
            // not repeated from here.
            m->IsInterstitialLoading = false;
            if (ad && !error) m->OnInterstitialLoaded(std::move(ad));
        });
}

void MobileAdsManager::OnInterstitialLoaded(std::unique_ptr<AdNetworkA::Interstitial> ad) {
    interstitial = std::move(ad);
    const Handle<MobileAdsManager> self(this);
    interstitial->onClosed = [self] {
        if (MobileAdsManager* m = self.get()) m->InterstitialAdClosed();
    };
}

void MobileAdsManager::InterstitialAdClosed() {
    // The loading flag must be down before the request, or a recent beforeTime would make
    // RequestInterstitial return early.
    IsInterstitialLoading = false;
    RequestInterstitial();
    IsInterstitialClosed = true;
    interstitialClosedFrame_ = Time::frameCount;
}

bool MobileAdsManager::IsInterstitialReady() const {
    return StartDateReached() && interstitial && interstitial->CanShowAd();
}

void MobileAdsManager::ShowInterstitialAds() {
    // An ad requested here does not appear by itself once loaded; the caller has to ask again.
    if (!IsInterstitialReady()) {
        RequestInterstitial();
        return;
    }
    // A subscription for one showing: OnInterstitialClosed disconnects it when Update raises the
    // event.
    interstitialClosedSelf_.Connect(InterstitialClosed,
                                    [this](const Object*, const EventArgs&) { OnInterstitialClosed(); });
    ++adsShown.interstitial;
    interstitial->Show();
}

void MobileAdsManager::OnInterstitialClosed() {
    interstitialClosedSelf_.Disconnect();
}

// --- Network A rewarded ad ---

void MobileAdsManager::RequestRewardedAd() {
    // The same rule as for interstitials, with its own flag, clock and lifetime, so the two kinds
    // load independently.
    if (IsRewardAdLoading && Time::time - beforeRewardAdTime < kRewardedRequestLife) return;
    IsRewardAdLoading = true;
    beforeRewardAdTime = Time::time;
    rewardedAd.reset();
    const Handle<MobileAdsManager> self(this);
    AdNetworkA::Provider().LoadRewarded(
        RewardAdId, CreateAdRequest(),
        [self](std::unique_ptr<AdNetworkA::Rewarded> ad, const AdNetworkA::Error* error) {
            MobileAdsManager* m = self.get();
            if (!m) return;
            m->IsRewardAdLoading = false;
            if (ad && !error) m->OnRewardedLoaded(std::move(ad));
        });
}

void MobileAdsManager::OnRewardedLoaded(std::unique_ptr<AdNetworkA::Rewarded> ad) {
    rewardedAd = std::move(ad);
    const Handle<MobileAdsManager> self(this);
    rewardedAd->onClosed = [self] {
        if (MobileAdsManager* m = self.get()) m->RewardedAdClosed();
    };
}

void MobileAdsManager::RewardedAdClosed() {
    IsRewardAdLoading = false;
    RequestRewardedAd();
    IsRewardAdClosed = true;
    rewardAdClosedFrame_ = Time::frameCount;
}

bool MobileAdsManager::IsRewardedAdReady() const {
    return StartDateReached() && rewardedAd && rewardedAd->CanShowAd();
}

void MobileAdsManager::ShowRewardedAd() {
    if (!rewardedAd || !rewardedAd->CanShowAd()) return;
    // Reset for each showing and set only by the reward callback, so a reward from an earlier ad
    // is not taken for this one's.
    IsRewardFinished = false;
    rewardAdClosedSelf_.Connect(RewardAdClosed,
                                [this](const Object*, const EventArgs&) { OnRewardAdClosed(); });
    ++adsShown.rewarded;
    const Handle<MobileAdsManager> self(this);
    rewardedAd->Show([self](const AdNetworkA::Reward&) {
        if (MobileAdsManager* m = self.get()) m->IsRewardFinished = true;
    });
}

void MobileAdsManager::OnRewardAdClosed() {
    rewardAdClosedSelf_.Disconnect();
}

// --- Network B videos ---

void MobileAdsManager::InitOrvoAds() {
    AdNetworkB& network = AdNetworkB::Provider();
    network.SetMetaData("privacy", "mode", "app");
    // No video is loaded yet: both loads start in OnInitializationComplete, so after a failed
    // start-up neither is requested from there.
    network.Initialize(_orvoGameId, false, *this);
}

void MobileAdsManager::OnInitializationComplete() {
    Debug::Log("Video ads initialised");
    LoadOrvoAd();
    LoadOrvoRewardAd();
}

void MobileAdsManager::OnInitializationFailed(AdNetworkB::InitError error, std::string_view message) {
    Debug::Log("Video ads failed to initialise: " + std::string(AdNetworkB::NameOf(error)) + " - " +
               std::string(message));
}

void MobileAdsManager::LoadOrvoAd() {
    AdNetworkB::Provider().Load(_orvoAdUnitId, *this);
}

void MobileAdsManager::LoadOrvoRewardAd() {
    AdNetworkB::Provider().Load(_orvoRewardAdUnitId, *this);
}

void MobileAdsManager::OnAdLoaded(std::string_view placementId) {
    Debug::Log("Ad Loaded: " + std::string(placementId));
    if (placementId == _orvoAdUnitId) {
        _DefaultAdReady = true;
    } else if (placementId == _orvoRewardAdUnitId) {
        _RewardAdReady = true;
    }
}

// Only logs and starts no new load, so a placement that fails at once cannot loop through here.
void MobileAdsManager::OnAdFailedToLoad(std::string_view placementId, AdNetworkB::LoadError error,
                                        std::string_view message) {
    Debug::Log("Error loading Ad Unit: " + std::string(placementId) + " - " +
               std::string(AdNetworkB::NameOf(error)) + " - " + std::string(message));
}

void MobileAdsManager::OnShowFailure(std::string_view placementId, AdNetworkB::ShowError error,
                                     std::string_view message) {
    Debug::Log("Error showing Ad Unit " + std::string(placementId) + ": " +
               std::string(AdNetworkB::NameOf(error)) + " - " + std::string(message));
    if (placementId == _orvoAdUnitId) {
        // The flag is lowered before the new load. If the network reported that load during the
        // call, clearing it afterwards would wipe out the fresh ready state.
        _DefaultAdReady = false;
        LoadOrvoAd();
    } else if (placementId == _orvoRewardAdUnitId) {
        _RewardAdReady = false;
        LoadOrvoRewardAd();
    }
}

void MobileAdsManager::OnShowStart(std::string_view) {}

void MobileAdsManager::OnShowClick(std::string_view) {}

// Skipped or not, a finished show counts as watched.
void MobileAdsManager::OnShowComplete(std::string_view placementId, AdNetworkB::ShowCompletion) {
    if (placementId == _orvoAdUnitId) {
        Debug::Log("Default video completed");
        _DefaultAdReady = false;
        LoadOrvoAd();
    } else if (placementId == _orvoRewardAdUnitId) {
        Debug::Log("Rewarded video completed");
        // ContinueRun keeps the revive's exceptions to itself, so a failing revive does not
        // prevent the reload below.
        playerWatchedVideo();
        _RewardAdReady = false;
        LoadOrvoRewardAd();
    }
}

void MobileAdsManager::ShowPlacement(const std::string& placementId, AdNetworkB::ShowListener& listener) {
    // Counted only when loaded: an unloaded placement fails to show.
    if (placementId == _orvoAdUnitId && _DefaultAdReady) ++adsShown.video;
    if (placementId == _orvoRewardAdUnitId && _RewardAdReady) ++adsShown.rewarded_video;
    AdNetworkB::Provider().Show(placementId, listener);
}

void MobileAdsManager::ShowAd(std::string_view, const EventArgs&) {
    Debug::Log("Showing ad");
    if (_DefaultAdReady) ShowPlacement(_orvoAdUnitId, *this);
}

void MobileAdsManager::ShowRewardedAd(std::string_view, const EventArgs&) {
    if (_RewardAdReady) ShowPlacement(_orvoRewardAdUnitId, *this);
}

// The given listener hears how the show ends. The reward, the flag reset and the reload in
// OnShowComplete follow only if it passes the result on to this object.
void MobileAdsManager::ShowRewardedAd(AdNetworkB::ShowListener& listener) {
    if (_RewardAdReady) ShowPlacement(_orvoRewardAdUnitId, listener);
}

void MobileAdsManager::ShowOrvoDefaultAds(AdNetworkB::ShowListener& listener) {
    ShowPlacement(_orvoAdUnitId, listener);
}

// Asks for the show without testing the ready flag; a failure comes back to OnShowFailure, which
// starts a new load.
void MobileAdsManager::ShowVideoAd() {
    ShowPlacement(_orvoAdUnitId, *this);
}

// Stricter than the flag that ShowRewardedAd tests, since the start date must have passed too.
bool MobileAdsManager::isRewardedAdReady() const {
    return StartDateReached() && _RewardAdReady;
}

bool MobileAdsManager::isDefaultAdReady() const {
    return StartDateReached() && _DefaultAdReady;
}

// --- Reward routing ---

void MobileAdsManager::playerWatchedVideo() {
    Debug::Log("********user watched complete video ***");
    // A video earns one thing or the other: during a run it goes to the continue callback and pays
    // no coins, even if no callback is set.
    if (IsRunUnderWay()) {
        ContinueRun();
        return;
    }
    VexEvents::Raise(VexEvents::showRewardedCoinPanel);
    PayReward();
}

void MobileAdsManager::ContinueRun() {
    if (!continueRunAfterVideo) {
        Debug::Log(
            "A rewarded video was watched in a run, but no continue screen is there to revive the runner");
        return;
    }
    // The video has been watched whatever the continue does; its failure must not reach the network.
    try {
        // A copy is called because the revive may replace or clear continueRunAfterVideo, which
        // would destroy the function while it runs.
        const std::function<void()> revive = continueRunAfterVideo;
        revive();
    } catch (const std::exception& e) {
        Debug::Log(std::string("Continuing the run after the video failed: ") + e.what());
    } catch (...) {
        Debug::Log("Continuing the run after the video failed");
    }
}

void MobileAdsManager::PayReward() {
    // The early return keeps the award single: the live wallet takes it, or the stored total does,
    // not both.
    if (TotalCoins* wallet = TotalCoins::Static) {
        wallet->AddCoins(currencyAmountToAward);
        return;
    }
    // A screen without a wallet still banks what the player watched for.
    TotalCoins::StoreChange(currencyAmountToAward);
}

}  // namespace lanehop
