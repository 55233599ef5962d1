#include "hud/Vex_IngameUiControl.h"

#include <string>

#include "core/PrefsKeys.h"
#include "menus/SoundController.h"
#include "platform/store/PrefsStore.h"
#include "track/coinControl.h"

namespace lanehop {

void Vex_IngameUiControl::Awake() {
    RegisterMessage("HidePowerIndicatorAnim", &Vex_IngameUiControl::HidePowerIndicatorAnim);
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
}

void Vex_IngameUiControl::OnDestroy() {
    if (Static == this) Static = nullptr;
}

void Vex_IngameUiControl::UpdateProjectileCountText(int count) {
    if (UILabel* label = ProjectileCountText.get()) label->text = std::to_string(count);
}

void Vex_IngameUiControl::ShowPowerIndicatorAnim() {
    if (Animator* a = powerIndicatorAnim.get()) a->SetTrigger("ShowPowerUp");
    Invoke("HidePowerIndicatorAnim", kPowerBannerTime);
}

void Vex_IngameUiControl::HidePowerIndicatorAnim() {
    if (Animator* a = powerIndicatorAnim.get()) a->SetTrigger("HidePowerUps");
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

}  // namespace lanehop
