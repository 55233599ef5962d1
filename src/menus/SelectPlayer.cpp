#include "menus/SelectPlayer.h"

#include <charconv>
#include <optional>
#include <string>

#include "core/PrefsKeys.h"
#include "core/Purchases.h"
#include "core/TotalCoins.h"
#include "menus/Swapper.h"
#include "menus/UIAssistant.h"
#include "platform/anim/Animator.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/UILabel.h"
#include "services/MobileAdsManager.h"

namespace lanehop {

namespace {
namespace K = PrefsKeys;

constexpr int kBunny = 0;
constexpr int kCat = 1;
constexpr int kBear = 2;

void SetActive(const Handle<GameObject>& object, bool active) {
    if (GameObject* go = object.get()) go->SetActive(active);
}

bool IsActive(const Handle<GameObject>& object) {
    const GameObject* go = object.get();
    return go && go->activeSelf();
}

// A button's number, written in decimal; nothing for any other text.
std::optional<int> Parse(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

void SelectPlayer::AdSubscription::Drop() {
    if (MobileAdsManager* m = ads.get()) m->RewardAdClosed.Remove(id);
    ads.reset();
    id = 0;
}

void SelectPlayer::Awake() {
    main = this;
}

void SelectPlayer::OnDestroy() {
    rewardAdClosed1_.Drop();
    if (main == this) main = nullptr;
}

// Opening the dressing room. A stored choice that names no owned animal can only come from damaged
// progress; it opens on the bunny rather than on a purchase offer with no animal on the stand.
void SelectPlayer::Start() {
    if (PrefsStore::GetInt(K::PlayerCatState, 0) == 1) SetActive(LockCat, false);
    if (PrefsStore::GetInt(K::PlayerBearState, 0) == 1) SetActive(LockBear, false);
    const int stored = PrefsStore::GetInt(K::CurrentPlayer, K::CurrentPlayerDefault);
    SetPlayer(stored >= kBunny && stored <= kBear && Owned(stored) ? stored : kBunny);
}

bool SelectPlayer::Owned(int n) {
    if (n == kCat) return PrefsStore::GetInt(K::PlayerCatState, 0) == 1;
    if (n == kBear) return PrefsStore::GetInt(K::PlayerBearState, 0) == 1;
    return true;
}

void SelectPlayer::ShowPage(std::string_view page) {
    if (UIAssistant* pages = UIAssistant::main) pages->ShowPage(page);
}

Swapper* SelectPlayer::SwapperOf(int n) const {
    if (n == kBunny) return BunnySwapper.get();
    if (n == kCat) return CatSwapper.get();
    return BearSwapper.get();
}

// --- Animals ---

void SelectPlayer::SetPlayer(int n) {
    CurrentBuyPlayer = n;
    if ((n == kBear || n == kCat) && !Owned(n)) {
        ShowPage("Panel_BuyPlayer");
        return;
    }
    CurrentPlayer = n;
    ShowOnly(n);
    PrefsStore::SetInt(K::CurrentPlayer, n == kBunny ? kBunny : (n == kCat ? kCat : kBear));
    Swapper* outfit = SwapperOf(n);
    if (!outfit) return;
    outfit->Begin();
    if (Animator* animator = outfit->PlayerAni.get()) animator->SetTrigger("Jump");
}

void SelectPlayer::ShowOnly(int n) {
    for (std::size_t i = 0; i < Players.size(); ++i) {
        if (static_cast<int>(i) == n) {
            SetActive(Players[i], true);
            if (i < SelectSprite.size()) SetActive(SelectSprite[i], true);
        } else if (IsActive(Players[i])) {
            SetActive(Players[i], false);
            if (i < SelectSprite.size()) SetActive(SelectSprite[i], false);
        }
    }
}

// Only the numbers of the three animals select one.
void SelectPlayer::ClickPlayer(std::string_view number) {
    if (IsActive(ClothesPanel)) ShowPage("Panel_Main");
    const std::optional<int> n = Parse(number);
    if (!n || *n < kBunny || *n > kBear) return;
    SetPlayer(*n);
}

// Only an animal on offer that is not owned yet can be bought: a second press while the offer is
// still closing would otherwise take another 500 coins for the same animal. The ownership flag is
// written to memory first and the wallet's change then commits both at once and durably, so a kill
// never leaves the coins taken without the animal or the animal without its coins.
void SelectPlayer::BuyPlayer() {
    if ((CurrentBuyPlayer != kCat && CurrentBuyPlayer != kBear) || Owned(CurrentBuyPlayer)) return;
    TotalCoins* wallet = TotalCoins::Static;
    if (!wallet) return;
    if (wallet->getCoinCount() < kPlayerPrice) {
        ShowPage("Panel_NoEnoughCoin");
        return;
    }
    const bool cat = CurrentBuyPlayer == kCat;
    const std::string_view key = cat ? K::PlayerCatState : K::PlayerBearState;
    PrefsStore::SetInt(key, 1);
    Purchases::Pay(cat ? "the cat" : "the bear", kPlayerPrice, key, 1);
    SetCoinLabel();
    SetActive(cat ? LockCat : LockBear, false);
    SetPlayer(CurrentBuyPlayer);
    ShowPage("Panel_Main");
}

void SelectPlayer::CancelBuyPlayer() {
    ShowPage("Panel_Main");
}

// --- Videos for coins ---

void SelectPlayer::WatchTv() {
    MobileAdsManager* ads = MobileAdsManager::main;
    if (!ads) return;
    if (ads->isRewardedAdReady()) {
        ads->ShowRewardedAd(static_cast<AdNetworkB::ShowListener&>(*this));
        return;
    }
    if (!ads->IsRewardedAdReady()) return;
    rewardAdClosed1_.Drop();  // one closing pays once, however often the button was pressed
    rewardAdClosed1_.ads = ads;
    rewardAdClosed1_.id =
        ads->RewardAdClosed.Add([this](const Object*, const EventArgs&) { OnRewardAdClosed1(); });
    ads->ShowRewardedAd();
}

void SelectPlayer::OnRewardAdClosed1() {
    rewardAdClosed1_.Drop();
    PayVideoCoins();
}

void SelectPlayer::PayVideoCoins() {
    if (TotalCoins* wallet = TotalCoins::Static) {
        wallet->AddCoins(kVideoCoins);
    } else {
        TotalCoins::StoreChange(kVideoCoins);
    }
    SetCoinLabel();
}

void SelectPlayer::LoadNextRewardedVideo() {
    if (MobileAdsManager* ads = MobileAdsManager::main) {
        ads->_RewardAdReady = false;
        ads->LoadOrvoRewardAd();
    }
}

void SelectPlayer::OnShowFailure(std::string_view placementId, AdNetworkB::ShowError error,
                                 std::string_view message) {
    Debug::Log("Error showing Ad Unit " + std::string(placementId) + ": " +
               std::string(AdNetworkB::NameOf(error)) + " - " + std::string(message));
    LoadNextRewardedVideo();
}

void SelectPlayer::OnShowStart(std::string_view /*placementId*/) {}

void SelectPlayer::OnShowClick(std::string_view /*placementId*/) {}

// A skipped video pays too.
void SelectPlayer::OnShowComplete(std::string_view /*placementId*/, AdNetworkB::ShowCompletion /*state*/) {
    PayVideoCoins();
    LoadNextRewardedVideo();
}

// --- Panels and pages ---

void SelectPlayer::ShowVideoPanel() {
    SetActive(VideoPanel, true);
}

void SelectPlayer::HideVideoPanel() {
    SetActive(VideoPanel, false);
}

void SelectPlayer::ShowNoCoinPanel() {
    SetActive(NoCoinPanel, true);
}

void SelectPlayer::CancelWatchTV() {
    SetActive(NoCoinPanel, false);
}

void SelectPlayer::SetCoinLabel() {
    if (UILabel* label = CoinLabel.get()) {
        label->text = std::to_string(PrefsStore::GetInt(K::TotalCoins, K::TotalCoinsDefault));
    }
}

void SelectPlayer::GoMenuScene() {
    SceneManager::LoadScene(kMenuScene);
}

void SelectPlayer::CloseUnLockChapter() {
    ShowPage("Panel_Main");
}

// --- The wardrobe ---

void SelectPlayer::ClickClothes(std::string_view slot) {
    const std::optional<int> type = Parse(slot);
    if (!type) return;
    CurrentClothesType = *type;
    if (Swapper* outfit = SwapperOf(CurrentPlayer)) outfit->Init(CurrentClothesType);
    if (!IsActive(ClothesPanel)) ShowPage("Panel_ClothesList");
}

void SelectPlayer::ChangePrevious() {
    if (Swapper* outfit = SwapperOf(CurrentPlayer)) outfit->ChangePrevious();
}

void SelectPlayer::ChangeNext() {
    if (Swapper* outfit = SwapperOf(CurrentPlayer)) outfit->ChangeNext();
}

void SelectPlayer::ClickConfirm() {
    if (Swapper* outfit = SwapperOf(CurrentPlayer)) outfit->ClickConfirm();
    ShowPage("Panel_Main");
}

void SelectPlayer::ClickBuy() {
    if (Swapper* outfit = SwapperOf(CurrentPlayer)) outfit->ClickBuy(CurrentPlayer);
}

}  // namespace lanehop
