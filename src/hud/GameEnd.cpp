/*
 * Settles a finished run and then plays its results. Start closes the run with the HUD, banks the
 * coins, saves a beaten best distance and schedules the debris for destruction. Update then moves
 * currentState one way through distance, coins, best distance and buttons to a resting state,
 * working towards the targets Start left in the toreach fields. The counting changes only what is
 * shown and heard, until the buttons appear and the counter that picks the advertisement moves on
 * by one.
 */
#include "hud/GameEnd.h"

#include <cmath>
#include <vector>

#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "core/VexEvents.h"
#include "hud/HudDigits.h"
#include "hud/Vex_IngameUiControl.h"
#include "menus/HalcyLeaderBoards.h"
#include "menus/SoundController.h"
#include "platform/store/PrefsStore.h"
#include "services/MobileAdsManager.h"

namespace lanehop {

namespace {
float StoredBest() {
    return PrefsStore::GetFloat(PrefsKeys::BestDistance, PrefsKeys::BestDistanceDefault);
}
}  // namespace

void GameEnd::Awake() {
    // Invoke finds the delayed call by this text, so it must match the name used in
    // ChooseAdvertisement.
    RegisterMessage("ShowInterstitial", &GameEnd::ShowInterstitial);
}

void GameEnd::Start() {
    Vex_IngameUiControl* hud = Vex_IngameUiControl::Static;
    // Comes first so that the HUD has closed the run before its coins and distance are read.
    EndTheRun(hud);
    TakeCoins(hud);
    const float distance = hud ? hud->inGameDistance : 0.0f;
    toreachDistance = TargetDistanceCount = distance;
    TakeBestDistance(distance);
    if (GameObject* buttons = buttonGroup.get()) buttons->SetActive(false);
    // The field starts out as coinCount; without this line the distance would never be counted up.
    currentState = endMenuStates::DistanceCount;
    SetText(finalCoins, 0);
    SetText(finalScore, 0);
    ClearDebris();
}

// The paused page's give-up, a refused coin continue and the offer's close button show this page
// without the HUD's hand-over: it is made here, so every end of a run reads the same to the HUD.
void GameEnd::EndTheRun(Vex_IngameUiControl* hud) {
    if (!hud || hud->isShowGameEndMenu) return;
    // Asked before hud->GameEnd(), so the answer describes the offer as it stood when this page
    // came up.
    const bool gaveUp = !hud->continueOfferOpen();
    hud->GameEnd();
    // Written after hud->GameEnd(), so "gave_up" replaces whatever ending was recorded before.
    if (GameController* gc = GameController::Static; gc && gaveUp) gc->runEnding.end = "gave_up";
}

void GameEnd::TakeCoins(Vex_IngameUiControl* hud) {
    // Copied before BankRunCoins, so the count-up target does not depend on what banking does to
    // the HUD's count.
    const int coins = hud ? hud->inGameCoinCount : 0;
    toreachCoins = TargetCoisCount = static_cast<float>(coins);
    if (hud) hud->BankRunCoins();
}

// Strictly longer: a run that only equals the best sets no new one.
void GameEnd::TakeBestDistance(float distance) {
    // The old best is the target unless this run beats it. With 500 stored, a run of 640.4
    // replaces both the target and the stored value, and the label reads 640.
    toreachBestScore = static_cast<float>(HudDigits::RoundToInt(StoredBest()));
    if (StoredBest() < distance) {
        if (GameObject* badge = newBestScore_Image.get()) badge->SetActive(true);
        toreachBestScore = TargetBestScoreCount = distance;
        PrefsStore::SetFloat(PrefsKeys::BestDistance, distance);
        PrefsStore::Save();
        HalcyLeaderBoards::ReportBestDistance(distance);
        if (GameController* gc = GameController::Static) gc->runEnding.new_best = true;
    }
    SetText(bestScore, HudDigits::RoundToInt(StoredBest()));
    VexEvents::Raise(VexEvents::silentScoreUpload);
}

void GameEnd::ClearDebris() {
    std::vector<GameObject*> found;
    GameObject::FindGameObjectsWithTag("Destroy", found);
    for (GameObject* o : found) Object::Destroy(o, kDebrisDelay);
}

void GameEnd::Update() {
    switch (currentState) {
        case endMenuStates::DistanceCount:
            CountDistance();
            break;
        case endMenuStates::coinCount:
            CountCoins();
            break;
        case endMenuStates::BestScoreCount:
            // The best distance is not counted up: it takes its final value in a single frame.
            ValueForBestScore = toreachBestScore;
            SetText(bestScore, HudDigits::RoundToInt(ValueForBestScore));
            currentState = endMenuStates::showButtons;
            break;
        case endMenuStates::showButtons:
            ShowButtons();
            // Resting here keeps ShowButtons, and with it the advertisement and its counter, from
            // running again every frame.
            currentState = endMenuStates::none;
            break;
        case endMenuStates::none:
            break;
    }
}

void GameEnd::CountDistance() {
    // Each frame closes a fifth of the gap: towards 100 the value goes 20, 36, 48.8, and the gap
    // falls below 1 on the 21st frame. A distance of 0 finishes on the first.
    valueForDistance += (toreachDistance - valueForDistance) * kCountStep;
    if (SoundController* s = SoundController::Static) s->playSoundFromName("fenshu");
    SetText(finalScore, HudDigits::RoundToInt(valueForDistance));
    if (toreachDistance - valueForDistance < 1.0f) {
        // The count-up stops short of its target: the run's own distance is what stays on screen.
        SetText(finalScore, HudDigits::RoundToInt(toreachDistance));
        currentState = endMenuStates::coinCount;
    }
}

void GameEnd::CountCoins() {
    valueForCoins += (toreachCoins - valueForCoins) * kCountStep;
    SetText(finalCoins, HudDigits::RoundToInt(valueForCoins));
    if (toreachCoins - valueForCoins < 1.0f) {
        // With 3 coins the fifth step stops at about 2.02, which would leave 2 on screen, so the
        // target itself is written.
        SetText(finalCoins, HudDigits::RoundToInt(toreachCoins));
        currentState = endMenuStates::BestScoreCount;
    }
}

void GameEnd::ShowButtons() {
    if (SoundController* s = SoundController::Static) {
        if (AudioSource* counting = s->coinsCount.get()) counting->setEnabled(false);
    }
    if (GameObject* buttons = buttonGroup.get()) buttons->SetActive(true);
    ChooseAdvertisement();
}

// Odd end screens try the interstitial, even ones the default video first.
void GameEnd::ChooseAdvertisement() {
    const int n = PrefsStore::GetInt(PrefsKeys::PlayTimeNum, PrefsKeys::PlayTimeNumDefault);
    if (MobileAdsManager* ads = MobileAdsManager::main) {
        if (n % 2 != 0) {
            // An odd count with no interstitial ready shows nothing; it does not fall back to the
            // video.
            if (ads->IsInterstitialReady()) Invoke("ShowInterstitial", kInterstitialDelay);
        } else if (ads->isDefaultAdReady()) {
            ads->ShowVideoAd();
        } else if (ads->IsInterstitialReady()) {
            Invoke("ShowInterstitial", kInterstitialDelay);
        }
    }
    // Moves on even when no advertisement was ready or no manager exists, so the parity alternates
    // with each end screen.
    PrefsStore::SetInt(PrefsKeys::PlayTimeNum, n + 1);
}

void GameEnd::ShowInterstitial() {
    if (MobileAdsManager* ads = MobileAdsManager::main) ads->ShowInterstitialAds();
}

void GameEnd::ChangeScoreCount(int value) {
    SetText(finalScore, value);
}

void GameEnd::SetText(Handle<UILabel>& label, long long value) {
    UILabel* l = label.get();
    if (!l) return;
    HudDigits::Buffer buffer;
    const std::string_view text = HudDigits::Plain(buffer, value);
    // Late in a count many frames round to the same number, and those leave the label untouched.
    if (l->text != text) l->text.assign(text);
}

}  // namespace lanehop
