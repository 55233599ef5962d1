#include "hud/ContinueScreen.h"

#include <algorithm>
#include <cmath>

#include "core/GameData.h"
#include "core/PrefsKeys.h"
#include "core/VexEvents.h"
#include "hud/HudDigits.h"
#include "hud/Vex_IngameUiControl.h"
#include "menus/MainMenuScreens.h"
#include "platform/store/PrefsStore.h"
#include "platform/ui/UIPanel.h"
#include "services/MobileAdsManager.h"

namespace lanehop {

namespace {
void SetText(UILabel* label, long long value) {
    if (!label) return;
    HudDigits::Buffer buffer;
    const std::string_view text = HudDigits::Plain(buffer, value);
    if (label->text != text) label->text.assign(text);
}

// What the menu's video continue can start: network B's rewarded video, else network A's.
bool VideoReady(const MobileAdsManager& ads) {
    return (VexEvents::showVideo.HasHandlers() && ads.isRewardedAdReady()) || ads.IsRewardedAdReady();
}
}  // namespace

void ContinueScreen::Awake() {
    if (UIPanel* panel = GetComponent<UIPanel>()) {
        const Handle<ContinueScreen> self(this);
        panel->onButton = [self](std::string_view name) {
            if (self) self->OnButton(name);
        };
        // The back key does not decline the offer: only the close button does.
        panel->onBack = [] {};
    }
    reviver_ = this;
    MobileAdsManager::continueRunAfterVideo = [self = Handle<ContinueScreen>(this)] {
        Vex_IngameUiControl* hud = Vex_IngameUiControl::Static;
        if (self && hud) hud->OnRespwan();
    };
}

void ContinueScreen::OnDestroy() {
    if (reviver_ != this) return;
    reviver_ = nullptr;
    MobileAdsManager::continueRunAfterVideo = nullptr;
}

void ContinueScreen::OnEnable() {
    shownSeconds_ = -1;
    shownBalance_ = -1;
    ShowPrice();
    ShowBalance();
    ShowSecondsLeft();
    ShowVideoReadiness();
}

void ContinueScreen::Update() {
    ShowBalance();
    ShowSecondsLeft();
    ShowVideoReadiness();
}

// The menu decides what each press does; whether it put a video on screen shows in the ad counts.
void ContinueScreen::OnButton(std::string_view buttonName) {
    const AdsShownCounts before = MobileAdsManager::adsShown;
    Vex_IngameUiControl* hud = Vex_IngameUiControl::Static;
    if (hud && buttonName == "CloseContinuePanel") hud->DeclineOffer();
    if (MainMenuScreens* menu = MainMenuScreens::main) menu->OnButtunClick(buttonName);
    if (buttonName != "VideoContinue") return;
    const AdsShownCounts& after = MobileAdsManager::adsShown;
    if (!hud) return;
    if (after.rewarded_video > before.rewarded_video) {
        hud->BeginVideoContinue(true);
    } else if (after.rewarded > before.rewarded) {
        hud->BeginVideoContinue(false);
    }
}

// The clock fills at 0.05 + t below the middle and 1.05 - t above it, so each half is an exponential.
float ContinueScreen::SecondsLeft(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const float peak = Vex_IngameUiControl::kClockPeak;
    const float middle = Vex_IngameUiControl::kClockMiddle;
    const float low = peak - middle;  // the speed at both ends
    const float upperHalf = std::log((peak + middle - std::max(t, middle)) / low);
    if (t >= middle) return upperHalf;
    return upperHalf + std::log(peak / (t + low));
}

void ContinueScreen::ShowPrice() {
    SetText(priceText.get(), GameData::Coin_relive);
}

void ContinueScreen::ShowBalance() {
    const int balance = PrefsStore::GetInt(PrefsKeys::TotalCoins, PrefsKeys::TotalCoinsDefault);
    if (balance == shownBalance_) return;
    shownBalance_ = balance;
    SetText(balanceText.get(), balance);
}

void ContinueScreen::ShowSecondsLeft() {
    const UISprite* c = clock.get();
    if (!c) return;
    const int seconds = static_cast<int>(std::ceil(SecondsLeft(c->fillAmount()) - 1e-3f));
    if (seconds == shownSeconds_) return;
    shownSeconds_ = seconds;
    SetText(secondsText.get(), seconds);
}

void ContinueScreen::ShowVideoReadiness() {
    UIButton* button = videoButton.get();
    if (!button) return;
    const MobileAdsManager* ads = MobileAdsManager::main;
    button->interactable = ads && VideoReady(*ads);
}

}  // namespace lanehop
