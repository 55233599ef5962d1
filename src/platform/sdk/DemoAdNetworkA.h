// DemoAdNetworkA: a stand-in for network A that needs no network, so every placement can be seen and
// tested on the desktop. Loads complete after a short delay of real time; the banner is a strip along
// the bottom of the screen; interstitials and rewarded ads show a DemoAdOverlay, and a rewarded ad
// earns its reward when the countdown is over. Its one rule: nothing it does depends on game time.
#pragma once

#include "platform/sdk/AdNetworkA.h"
#include "platform/sdk/DemoAdOverlay.h"

namespace lanehop {

class DemoAdNetworkA final : public AdNetworkA {
public:
    static constexpr float kLoadDelay = 1.5f;
    float loadDelay = kLoadDelay;  // real seconds from a load to its result
    float countdown = DemoAdOverlay::kCountdownSeconds;

    bool childDirected() const { return childDirected_; }
    // Back to a fresh start: the default timings, no request marked.
    void Reset() { *this = DemoAdNetworkA{}; }

    void SetChildDirected(bool on) override { childDirected_ = on; }
    void Initialize(std::function<void()> done) override;
    std::unique_ptr<Banner> CreateBanner(std::string_view adUnitId, BannerSize size,
                                         BannerPosition position) override;
    void LoadInterstitial(std::string_view adUnitId, const Request& request,
                          Loaded<Interstitial> done) override;
    void LoadRewarded(std::string_view adUnitId, const Request& request, Loaded<Rewarded> done) override;

private:
    bool childDirected_ = false;
};

}  // namespace lanehop
