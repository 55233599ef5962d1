#include "hud/Vex_IngameUiControl.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "hud/HudDigits.h"
#include "menus/SoundController.h"
#include "platform/engine/Time.h"
#include "platform/store/PrefsStore.h"
#include "track/coinControl.h"

namespace lanehop {

namespace {
struct MissionNotice {
    std::string_view counter;
    std::string_view flag;
    std::string_view message;
};

// Tested in this order; one notice a frame at most.
constexpr std::array<MissionNotice, 6> kMissionNotices = {{
    {PrefsKeys::MissionCoinsCount, PrefsKeys::CollectCoins, "Collect Coins Completed"},
    {PrefsKeys::MissionFlyPowerCount, PrefsKeys::FlyPower, "Collect JetPack Power Completed"},
    {PrefsKeys::Mission2XPowerCount, PrefsKeys::TwoXPower, "Collect Coin Multiplier Power Completed"},
    {PrefsKeys::MissionJumpPowerCount, PrefsKeys::JumpPower, "Collect Extra Jump Power Completed"},
    {PrefsKeys::MissionRollSlideCount, PrefsKeys::RollSlide, "Slide and Roll Completed"},
    {PrefsKeys::MissionJumpCount, PrefsKeys::JumpCount, "Jump Completed"},
}};
constexpr int kNoticeArmed = 1;
constexpr int kNoticeShown = 2;

void Trigger(Handle<Animator>& anim, std::string_view trigger) {
    if (Animator* a = anim.get()) a->SetTrigger(trigger);
}
}  // namespace

void Vex_IngameUiControl::Awake() {
    RegisterMessage("HidePowerIndicatorAnim", &Vex_IngameUiControl::HidePowerIndicatorAnim);
    RegisterMessage("HideHighestIndicatorAnim", &Vex_IngameUiControl::HideHighestIndicatorAnim);
    RegisterMessage("MissionIndicatorMove_Start", &Vex_IngameUiControl::MissionIndicatorMove_Start);
}

// The HUD is enabled at every run start: a magnet left on by the last run is off for this one.
void Vex_IngameUiControl::OnEnable() {
    coinControl::isONMagetPower = false;
    coinsScript.clear();
    GameObject::FindGameObjectsWithTag("Coin", found_);
    for (GameObject* coin : found_) {
        coinsScript.emplace_back(coin);
        if (coinControl* c = coin->GetComponent<coinControl>()) c->resetSize();
    }
    found_.clear();
    isGameEnd = false;
}

void Vex_IngameUiControl::Start() {
    isShowGameEndMenu = false;
    multiplierValue = static_cast<float>(
        PrefsStore::GetInt(PrefsKeys::MultiplierCountIngame, PrefsKeys::MultiplierCountIngameDefault));
    inGameDistance = 0.0f;
    Static = this;
    distance_ = 0.0;
    bestAtStart_ = PrefsStore::GetFloat(PrefsKeys::BestDistance, PrefsKeys::BestDistanceDefault);
    ShowAllCounters();
}

void Vex_IngameUiControl::OnDestroy() {
    if (Static == this) Static = nullptr;
}

void Vex_IngameUiControl::Update() {
    const GameController* gc = GameController::Static;
    if (!gc || gc->currentGameState != GameState::Playing) return;
    if (!isGameEnd && Time::timeScale != 0.0f) {
        Completed_MissionsIndications();
        Coins_IngameCount();
        Multiplier_IngameCount();
        Distance_IngameCount();
    }
    // The continue clock's test comes here with the continue offer.
}

// The labels as the run starts, before the first counted frame.
void Vex_IngameUiControl::ShowAllCounters() {
    HudDigits::Buffer buffer;
    shownCoins_ = inGameCoinCount;
    SetText(coinsCountText, HudDigits::Padded(buffer, shownCoins_, 3));
    shownDistance_ = HudDigits::RoundToInt(inGameDistance);
    SetText(distanceCountText, HudDigits::Padded(buffer, shownDistance_, 6));
    shownMultiplier_ = multiplierValue;
    SetText(multiplierCountText, HudDigits::Multiplier(buffer, multiplierValue));
    if (const GameController* gc = GameController::Static)
        UpdateProjectileCountText(gc->TotalProjectileCount);
}

void Vex_IngameUiControl::Completed_MissionsIndications() {
    for (const MissionNotice& row : kMissionNotices) {
        if (PrefsStore::GetInt(row.counter, 0) > 0 || PrefsStore::GetInt(row.flag, 0) != kNoticeArmed)
            continue;
        SetText(missionCompletedText, row.message);
        Trigger(moveIndicatorAnim, "NewPosition");
        Invoke("MissionIndicatorMove_Start", kMissionNoticeTime);
        PrefsStore::SetInt(row.flag, kNoticeShown);
        return;
    }
}

// At least the threshold, not exactly it: two coins in one frame across it still give the jet-pack.
void Vex_IngameUiControl::Coins_IngameCount() {
    if (inGameCoinCount != shownCoins_) {
        HudDigits::Buffer buffer;
        shownCoins_ = inGameCoinCount;
        SetText(coinsCountText, HudDigits::Padded(buffer, shownCoins_, 3));
    }
    if (static_cast<std::int64_t>(inGameCoinCount) >=
        static_cast<std::int64_t>(coinBoost) * kCoinsPerJetPack) {
        coinBoost *= 3;
        if (GameController* gc = GameController::Static) gc->GenerateJetPackPower();
    }
}

void Vex_IngameUiControl::Multiplier_IngameCount() {
    if (multiplierValue == shownMultiplier_) return;
    HudDigits::Buffer buffer;
    shownMultiplier_ = multiplierValue;
    SetText(multiplierCountText, HudDigits::Multiplier(buffer, multiplierValue));
}

// The step is a 30 fps frame's, scaled by this frame's real length, so the score does not depend on
// the frame rate; a hitch counts no more than the game time it lets pass.
void Vex_IngameUiControl::Distance_IngameCount() {
    if (inGameDistance != static_cast<float>(distance_)) distance_ = inGameDistance;  // set from outside
    const float frames = std::min(Time::unscaledDeltaTime, Time::maximumDeltaTime) * kReferenceFps;
    distance_ += static_cast<double>(multiplierValue) * Time::timeScale * frames;
    inGameDistance = static_cast<float>(distance_);
    AnnounceBestPassed();
    const int rounded = HudDigits::RoundToInt(inGameDistance);
    if (rounded == shownDistance_) return;
    HudDigits::Buffer buffer;
    shownDistance_ = rounded;
    SetText(distanceCountText, HudDigits::Padded(buffer, rounded, 6));
}

// The best-distance pop-up shows once a run, when the run goes past the best of earlier runs.
void Vex_IngameUiControl::AnnounceBestPassed() {
    if (bestPassed_ || bestAtStart_ <= 0.0f || inGameDistance <= bestAtStart_) return;
    bestPassed_ = true;
    ShowHighestIndicatorAnim();
}

void Vex_IngameUiControl::UpdateProjectileCountText(int value) {
    HudDigits::Buffer buffer;
    SetText(ProjectileCountText, HudDigits::Plain(buffer, value));
}

void Vex_IngameUiControl::ShowPowerIndicatorAnim() {
    Trigger(powerIndicatorAnim, "ShowPowerUp");
    Invoke("HidePowerIndicatorAnim", kPowerBannerTime);
}

void Vex_IngameUiControl::HidePowerIndicatorAnim() {
    Trigger(powerIndicatorAnim, "HidePowerUps");
}

void Vex_IngameUiControl::ShowHighestIndicatorAnim() {
    Trigger(highestScoreAnim, "ShowHighestScore");
    HudDigits::Buffer buffer;
    const float best = PrefsStore::GetFloat(PrefsKeys::BestDistance, PrefsKeys::BestDistanceDefault);
    SetText(highestScoreText, HudDigits::Plain(buffer, HudDigits::RoundToInt(best)));
    Invoke("HideHighestIndicatorAnim", kHighestScoreTime);
}

void Vex_IngameUiControl::HideHighestIndicatorAnim() {
    Trigger(highestScoreAnim, "HideHighestScore");
}

void Vex_IngameUiControl::MissionIndicatorMove_Start() {
    Trigger(moveIndicatorAnim, "Previous");
}

void Vex_IngameUiControl::ContinueScreen() {
    isGameEnd = true;
    if (SoundController* s = SoundController::Static) s->playSoundFromName("GameOver");
    GameEnd();
}

void Vex_IngameUiControl::GameEnd() {
    isShowGameEndMenu = true;
    if (GameObject* panel = GameEndMenuParent.get()) panel->SetActive(true);
}

// Only a changed text is written: the label then refits, and nothing is allocated once its room is made.
void Vex_IngameUiControl::SetText(Handle<UILabel>& label, std::string_view text) {
    UILabel* l = label.get();
    if (l && l->text != text) l->text.assign(text);
}

}  // namespace lanehop
