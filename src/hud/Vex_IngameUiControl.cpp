#include "hud/Vex_IngameUiControl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "core/TotalCoins.h"
#include "core/VexEvents.h"
#include "hud/HudDigits.h"
#include "menus/PanelAnim.h"
#include "menus/SoundController.h"
#include "menus/UIAssistant.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/store/PrefsStore.h"
#include "runner/PlayerController.h"
#include "services/MobileAdsManager.h"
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

void ShowPage(std::string_view name) {
    if (UIAssistant* pages = UIAssistant::main) pages->ShowPage(name);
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
    if (!isGameEnd && video_ == Video::None && Time::timeScale != 0.0f) {
        Completed_MissionsIndications();
        Coins_IngameCount();
        Multiplier_IngameCount();
        Distance_IngameCount();
    }
    WatchVideoContinue();
    ClockTest();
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

// ---- Continue offer ------------------------------------------------------------------------

void Vex_IngameUiControl::ContinueScreen() {
    isGameEnd = true;
    if (SoundController* s = SoundController::Static) s->playSoundFromName("GameOver");
    VexEvents::Raise(VexEvents::CheckIfVideoAvailable);
    offerOpen_ = true;
    declined_ = false;
    video_ = Video::None;
    revivedByVideo_ = false;
    ShowPage("ContinueScreen");
    Trigger(InGameAnimator, "ClockAnim");
    StartClock();
}

// An earlier offer's clock would otherwise fill this one's early.
void Vex_IngameUiControl::StartClock() {
    if (clock_) StopCoroutine(clock_);
    clock_ = StartCoroutine(ShowGameEndMenu());
}

Routine Vex_IngameUiControl::ShowGameEndMenu() {
    float t = 0.0f;
    while (true) {
        t += (kClockPeak - std::abs(kClockMiddle - t)) * Time::unscaledDeltaTime;
        if (UISprite* clock = ClockFillBar.get()) clock->setFillAmount(std::clamp(t, 0.0f, 1.0f));
        if (t >= 1.0f) co_return;
        co_await NextFrame{};
    }
}

void Vex_IngameUiControl::ClockTest() {
    const UISprite* clock = ClockFillBar.get();
    if (!clock || clock->fillAmount() != 1.0f) return;
    if (isGameEnd && !isShowGameEndMenu && offerOpen_ && video_ == Video::None) GameEnd();
}

void Vex_IngameUiControl::GameEnd() {
    if (!isShowGameEndMenu) RecordEnd(declined_ ? "gave_up" : "no_continue");
    isShowGameEndMenu = true;
    if (MobileAdsManager* ads = MobileAdsManager::main) ads->ShowBannerAds();
    ShowPage("GameEndMenu");
}

// The revival clears isGameEnd itself once the runner is up again, as after a coin continue, so
// the distance does not count while the runner still stands.
void Vex_IngameUiControl::OnRespwan() {
    revivedByVideo_ = true;
    if (GameObject* player = GameObject::FindWithTag("Player")) {
        if (PlayerController* pc = player->GetComponent<PlayerController>()) pc->RespwanPlayer();
    }
    ShowPage("hud");
}

void Vex_IngameUiControl::UnsufficeCoins() {
    GameObject* panel = continueScreen.get();
    if (!panel) return;
    if (PanelAnim* anim = panel->GetComponent<PanelAnim>()) {
        anim->SetVisible(false, false);
    } else {
        panel->SetActive(false);
    }
}

void Vex_IngameUiControl::BeginVideoContinue(bool viaNetworkB) {
    if (!offerOpen_) return;
    video_ = viaNetworkB ? Video::NetworkB : Video::NetworkA;
    isGameEnd = true;
}

// Network B reports a finished show by dropping its loaded video, after the reward has revived the
// runner; dropped without a revival, the show failed and the player gets the offer back.
void Vex_IngameUiControl::WatchVideoContinue() {
    if (video_ != Video::NetworkB) return;
    const MobileAdsManager* ads = MobileAdsManager::main;
    if (!ads || !ads->_RewardAdReady) ReopenOffer();
}

void Vex_IngameUiControl::ReopenOffer() {
    video_ = Video::None;
    isGameEnd = true;
    ShowPage("ContinueScreen");
    Trigger(InGameAnimator, "ClockAnim");
    StartClock();
}

void Vex_IngameUiControl::DeclineOffer() {
    if (offerOpen_) declined_ = true;
}

// A clock left running would end the run under the revived runner.
void Vex_IngameUiControl::OnRunnerRevived() {
    if (!offerOpen_) return;
    offerOpen_ = false;
    if (clock_) StopCoroutine(clock_);
    clock_ = 0;
    const bool byVideo = revivedByVideo_ || video_ != Video::None;
    video_ = Video::None;
    revivedByVideo_ = false;
    RecordEnd(byVideo ? "video_continue" : "coins_continue");
    GameController* gc = GameController::Static;
    if (gc) ++gc->runEnding.continues;
    Debug::Log(std::string("Runner revived by ") + (byVideo ? "a video" : "coins") + ", continue " +
               std::to_string(gc ? gc->runEnding.continues : 0) + " of the run");
}

void Vex_IngameUiControl::BankRunCoins() {
    if (coinsBanked_) return;
    coinsBanked_ = true;
    const int coins = inGameCoinCount;
    if (GameController* gc = GameController::Static) gc->runEnding.coins_banked = coins;
    if (coins == 0) return;
    if (TotalCoins* wallet = TotalCoins::Static) {
        wallet->AddCoins(coins);
        return;
    }
    TotalCoins::StoreChange(coins);
}

void Vex_IngameUiControl::RecordEnd(std::string_view end) {
    if (GameController* gc = GameController::Static) gc->runEnding.end.assign(end);
}

// Only a changed text is written: the label then refits, and nothing is allocated once its room is made.
void Vex_IngameUiControl::SetText(Handle<UILabel>& label, std::string_view text) {
    UILabel* l = label.get();
    if (l && l->text != text) l->text.assign(text);
}

}  // namespace lanehop
