// SelectPlayer: the controller of the dressing room. It shows one of the three animals (0 bunny,
// 1 cat, 2 bear), offers the cat and the bear for 500 coins each, pays 50 coins for a watched
// rewarded video, and forwards the wardrobe's buttons to the outfit component (Swapper) of the animal
// shown. Ownership and the choice live in the saved keys "PlayerCatState", "PlayerBearState" and
// "CurrentPlayer"; the scene's pages are switched through UIAssistant::main.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/sdk/AdNetworkB.h"

namespace lanehop {

class AudioClip;
class AudioSource;
class MobileAdsManager;
class Swapper;
class UILabel;

class SelectPlayer : public Component, public AdNetworkB::ShowListener {
public:
    static constexpr int kPlayerPrice = 500;  // the cat's and the bear's price
    static constexpr int kVideoCoins = 50;    // paid for a watched rewarded video
    static constexpr const char* kMenuScene = "GameScene";

    static inline SelectPlayer* main = nullptr;

    // Scene data.
    std::vector<Handle<GameObject>> Players;       // one model per animal, by animal number
    std::vector<Handle<GameObject>> SelectSprite;  // one selection highlight per animal
    Handle<Swapper> BunnySwapper, CatSwapper, BearSwapper;
    Handle<UILabel> CoinLabel;
    Handle<GameObject> ClothesPanel;  // its active state says whether the clothes list is open
    Handle<GameObject> NoCoinPanel;
    Handle<GameObject> AnimalPanel;  // read by nothing
    Handle<GameObject> VideoPanel;
    Handle<GameObject> LockCat, LockBear;
    Handle<GameObject> BackButton;           // read by nothing
    std::shared_ptr<AudioClip> ButtonSound;  // read by nothing
    Handle<AudioSource> AudioSet;            // read by nothing

    int CurrentBuyPlayer = 0;
    int CurrentPlayer = 0;
    int CurrentClothesType = 0;

    // Animals.
    void ClickPlayer(std::string_view number);
    void SetPlayer(int n);
    void BuyPlayer();
    void CancelBuyPlayer();

    // Videos for coins.
    void WatchTv();
    void OnRewardAdClosed1();
    void OnShowFailure(std::string_view placementId, AdNetworkB::ShowError error,
                       std::string_view message) override;
    void OnShowStart(std::string_view placementId) override;
    void OnShowClick(std::string_view placementId) override;
    void OnShowComplete(std::string_view placementId, AdNetworkB::ShowCompletion state) override;

    // Panels and pages.
    void ShowVideoPanel();
    void HideVideoPanel();
    void ShowNoCoinPanel();
    void CancelWatchTV();
    void SetCoinLabel();
    void GoMenuScene();
    void CloseUnLockChapter();

    // The wardrobe, on the shown animal's outfit.
    void ClickClothes(std::string_view slot);
    void ChangePrevious();
    void ChangeNext();
    void ClickConfirm();
    void ClickBuy();

    // The outfit component of an animal: 0 bunny, 1 cat, any other number the bear.
    Swapper* SwapperOf(int n) const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The one network-A closing this controller listens for; the ad manager may go first.
    struct AdSubscription {
        Handle<MobileAdsManager> ads;
        SubscriptionId id = 0;
        void Drop();
    };

    static bool Owned(int n);
    static void ShowPage(std::string_view page);
    void ShowOnly(int n);
    void PayVideoCoins();
    static void LoadNextRewardedVideo();

    AdSubscription rewardAdClosed1_;
};

}  // namespace lanehop
