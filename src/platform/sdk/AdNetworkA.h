// AdNetworkA: the advertising network that serves ad objects: a banner, interstitials and rewarded
// ads. Each is made for an ad unit, loaded with a request, then shown; a full-screen ad tells when it
// closes and a rewarded one when its reward is earned. One provider is chosen at start-up; the
// built-in one has no network behind it: it never completes its start-up and every load fails, so
// nothing is ever ready. Its one rule: results arrive on a later frame, never inside the call.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace lanehop {

class AdNetworkA {
public:
    // What a load asks for beyond its ad unit; the game sends an empty one.
    struct Request {};
    struct Error {
        std::string code;
        std::string message;
    };
    struct Reward {
        std::string type;
        double amount = 0.0;
    };
    enum class BannerPosition { Bottom, Top };
    // An anchored adaptive banner: as wide as given, as high as the network chooses for the orientation.
    struct BannerSize {
        int width = 0;  // pixels
        bool portrait = true;
    };

    class Banner {
    public:
        virtual ~Banner();
        std::function<void()> onLoaded;
        std::function<void(const Error&)> onLoadFailed;

        virtual void Load(const Request& request) = 0;
        // A banner shown before it has loaded appears once it has.
        virtual void Show() = 0;
        virtual void Hide() = 0;
    };

    // Interstitials and rewarded ads. Destroying the object withdraws the ad.
    class FullScreenAd {
    public:
        virtual ~FullScreenAd();
        std::function<void()> onClosed;  // the player closed what was shown

        // Loaded and not yet shown: an ad shows once.
        virtual bool CanShowAd() const = 0;
    };
    class Interstitial : public FullScreenAd {
    public:
        virtual void Show() = 0;
    };
    class Rewarded : public FullScreenAd {
    public:
        // onReward runs when the player has earned the reward, before the ad closes.
        virtual void Show(std::function<void(const Reward&)> onReward) = 0;
    };

    // A load ends with the ad, or with nothing and the error.
    template <class Ad>
    using Loaded = std::function<void(std::unique_ptr<Ad> ad, const Error* error)>;

    virtual ~AdNetworkA();

    // The installed provider, else the built-in one that has nothing to show.
    static AdNetworkA& Provider();
    // nullptr puts the built-in provider back.
    static void Install(AdNetworkA* provider);

    // Marks every request as meant for children.
    virtual void SetChildDirected(bool on) = 0;
    virtual void Initialize(std::function<void()> done) = 0;
    virtual std::unique_ptr<Banner> CreateBanner(std::string_view adUnitId, BannerSize size,
                                                 BannerPosition position) = 0;
    virtual void LoadInterstitial(std::string_view adUnitId, const Request& request,
                                  Loaded<Interstitial> done) = 0;
    virtual void LoadRewarded(std::string_view adUnitId, const Request& request, Loaded<Rewarded> done) = 0;

private:
    static inline AdNetworkA* installed_ = nullptr;
};

}  // namespace lanehop
