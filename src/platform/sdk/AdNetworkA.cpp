/*
 * Supplies the fallback provider, whose loads report failure through AdDispatcher, and the choice
 * between it and an installed one. Callers go through Provider() and get a usable object whether
 * or not Install was called.
 */
#include "platform/sdk/AdNetworkA.h"

#include <utility>

#include "platform/sdk/AdDispatcher.h"

namespace lanehop {

namespace {
const AdNetworkA::Error kNoNetwork{"NoNetwork", "no advertising network on this platform"};

class AbsentBanner final : public AdNetworkA::Banner {
public:
    void Load(const AdNetworkA::Request&) override {
        // The handler is copied when Load is called, so the banner may be destroyed before the
        // post runs, and a handler set after Load is not heard.
        AdDispatcher::Post([failed = onLoadFailed] {
            if (failed) failed(kNoNetwork);
        });
    }
    void Show() override {}
    void Hide() override {}
};

// No network on this platform: start-up never completes, loads fail, nothing is ever ready.
class AbsentNetwork final : public AdNetworkA {
public:
    void SetChildDirected(bool) override {}
    void Initialize(std::function<void()>) override {}
    std::unique_ptr<Banner> CreateBanner(std::string_view, BannerSize, BannerPosition) override {
        return std::make_unique<AbsentBanner>();
    }
    void LoadInterstitial(std::string_view, const Request&, Loaded<Interstitial> done) override {
        Fail(std::move(done));
    }
    void LoadRewarded(std::string_view, const Request&, Loaded<Rewarded> done) override {
        Fail(std::move(done));
    }

private:
    template <class Ad>
    static void Fail(Loaded<Ad> done) {
        // The posted call holds its own copy of the callback, and the error it points to is a
        // namespace constant, so both outlast the load call.
        AdDispatcher::Post([done = std::move(done)] {
            if (done) done(nullptr, &kNoNetwork);
        });
    }
};
}  // namespace

AdNetworkA::Banner::~Banner() = default;
AdNetworkA::FullScreenAd::~FullScreenAd() = default;
AdNetworkA::~AdNetworkA() = default;

AdNetworkA& AdNetworkA::Provider() {
    static AbsentNetwork absent;
    return installed_ ? *installed_ : absent;
}

void AdNetworkA::Install(AdNetworkA* provider) {
    // Only the pointer is kept: the provider must outlive its installation.
    installed_ = provider;
}

}  // namespace lanehop
