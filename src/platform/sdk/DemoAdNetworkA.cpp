#include "platform/sdk/DemoAdNetworkA.h"

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/render/Color.h"
#include "platform/sdk/AdDispatcher.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISprite.h"

namespace lanehop {

namespace {
constexpr float kBannerHeight = 170.0f;  // reference units: an adaptive banner on a portrait phone

// Wraps a call so it does nothing once the ad object that made it is gone.
class Lifetime {
public:
    template <class F>
    std::function<void()> Guard(F f) const {
        return [alive = std::weak_ptr<const int>(token_), f = std::move(f)] {
            if (!alive.expired()) f();
        };
    }

private:
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

// The handler is copied first: it may destroy the ad that holds it.
void Fire(const std::function<void()>& handler) {
    if (auto call = handler) call();
}

class DemoBanner final : public AdNetworkA::Banner {
public:
    DemoBanner(float loadDelay, AdNetworkA::BannerPosition position)
        : delay_(loadDelay), position_(position) {}
    ~DemoBanner() override {
        if (GameObject* strip = strip_.get()) Object::Destroy(strip);
    }
    void Load(const AdNetworkA::Request&) override {
        AdDispatcher::Post(life_.Guard([this] {
            loaded_ = true;
            if (wanted_) Build();
            Fire(onLoaded);
        }),
                           delay_);
    }
    void Show() override {
        wanted_ = true;
        if (loaded_) Build();
    }
    void Hide() override {
        wanted_ = false;
        if (GameObject* strip = strip_.get()) strip->SetActive(false);
    }

private:
    void Build() {
        if (GameObject* strip = strip_.get()) {
            strip->SetActive(true);
            return;
        }
        GameObject* go = GameObject::Create("DemoBanner");
        DontDestroyOnLoad(*go);
        const bool top = position_ == AdNetworkA::BannerPosition::Top;
        auto& rect = go->AddComponent<UIRect>().Place(top ? UIRect::Anchor::Top : UIRect::Anchor::Bottom,
                                                      {0, 0}, {0, kBannerHeight});
        rect.anchorMin.x = 0.0f;  // full width
        rect.anchorMax.x = 1.0f;
        rect.sortingOrder = DemoAdOverlay::kSortingOrder - 1;
        auto& plate = go->AddComponent<UISprite>();
        plate.color = Colors::FromHex(0x1E2433, 0.95f);
        plate.raycastTarget = true;  // a press on a banner is the banner's
        auto& label = go->AddComponent<UILabel>();
        label.text = "Advertisement";
        label.fontSize = 64.0f;
        label.color = Colors::FromHex(0xB8C0D0);
        strip_ = go;
    }

    Lifetime life_;
    float delay_ = 0.0f;
    AdNetworkA::BannerPosition position_;
    bool loaded_ = false;
    bool wanted_ = false;
    Handle<GameObject> strip_;
};

class DemoInterstitial final : public AdNetworkA::Interstitial {
public:
    explicit DemoInterstitial(float countdown) : countdown_(countdown) {}
    bool CanShowAd() const override { return !shown_; }
    void Show() override {
        if (shown_) return;
        shown_ = true;
        DemoAdOverlay::Open("Interstitial", {{}, life_.Guard([this] { Fire(onClosed); })}, countdown_);
    }

private:
    Lifetime life_;
    float countdown_ = 0.0f;
    bool shown_ = false;
};

class DemoRewarded final : public AdNetworkA::Rewarded {
public:
    explicit DemoRewarded(float countdown) : countdown_(countdown) {}
    bool CanShowAd() const override { return !shown_; }
    void Show(std::function<void(const AdNetworkA::Reward&)> onReward) override {
        if (shown_) return;
        shown_ = true;
        onReward_ = std::move(onReward);
        DemoAdOverlay::Open("Rewarded ad: watch it to the end for the reward",
                            {life_.Guard([this] {
                                 if (auto reward = onReward_) reward({"Reward", 1.0});
                             }),
                             life_.Guard([this] { Fire(onClosed); })},
                            countdown_);
    }

private:
    Lifetime life_;
    float countdown_ = 0.0f;
    bool shown_ = false;
    std::function<void(const AdNetworkA::Reward&)> onReward_;
};

template <class Ad, class Base>
void Deliver(AdNetworkA::Loaded<Base> done, float countdown, float delay) {
    AdDispatcher::Post(
        [done = std::move(done), countdown] {
            if (done) done(std::make_unique<Ad>(countdown), nullptr);
        },
        delay);
}
}  // namespace

void DemoAdNetworkA::Initialize(std::function<void()> done) {
    AdDispatcher::Post([done = std::move(done)] {
        if (done) done();
    });
}

std::unique_ptr<AdNetworkA::Banner> DemoAdNetworkA::CreateBanner(std::string_view, BannerSize,
                                                                 BannerPosition position) {
    return std::make_unique<DemoBanner>(loadDelay, position);
}

void DemoAdNetworkA::LoadInterstitial(std::string_view, const Request&, Loaded<Interstitial> done) {
    Deliver<DemoInterstitial>(std::move(done), countdown, loadDelay);
}

void DemoAdNetworkA::LoadRewarded(std::string_view, const Request&, Loaded<Rewarded> done) {
    Deliver<DemoRewarded>(std::move(done), countdown, loadDelay);
}

}  // namespace lanehop
