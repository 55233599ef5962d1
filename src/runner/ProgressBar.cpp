/*
 * Start loads the upgrade levels, and Update drains the bar of each active power-up by its level's
 * rate. When a bar reaches zero, Update calls the player's matching reset method. The bar's fill
 * is the only timer, so refilling it extends the power-up.
 */
#include "runner/ProgressBar.h"

#include <algorithm>

#include "core/GameController.h"
#include "core/PrefsKeys.h"
#include "platform/store/PrefsStore.h"
#include "runner/PlayerController.h"

namespace lanehop {

float ProgressBar::DrainPerSecond(int level) {
    // Levels below 1 count as 1: 0.04 * 3 = 0.12 a second.
    if (level <= 3) return 0.04f * static_cast<float>(4 - std::max(level, 1));
    // Level 4 gives 30 s; level 10 reaches the 60 s cap, which later levels share.
    const float seconds = std::min(25.0f + 5.0f * static_cast<float>(level - 3), 60.0f);
    return 1.0f / seconds;
}

void ProgressBar::SetPlayerScript(PlayerController* pc) {
    playerScript = pc;
}

ProgressBar::~ProgressBar() {
    if (main == this) main = nullptr;
}

void ProgressBar::OnDestroy() {
    if (main == this) main = nullptr;
}

void ProgressBar::Start() {
    // Levels are read once, so a later change in the store does not alter the rates of this
    // instance.
    MagnetValue = PrefsStore::GetInt(PrefsKeys::MagnetCountIngame, 1);
    MultiplerValue = PrefsStore::GetInt(PrefsKeys::MultiplierCountIngame, 1);
    JetpackValue = PrefsStore::GetInt(PrefsKeys::FlyPowerIngame, 1);
    DoubleJumpValue = PrefsStore::GetInt(PrefsKeys::JumpPowerIngame, 1);
}

bool ProgressBar::Drain(UISprite* bar, int level) {
    if (!bar) return false;
    bar->setFillAmount(bar->fillAmount() - DrainPerSecond(level) * Time::deltaTime);
    // The exact comparison relies on the sprite holding its fill at 0 instead of letting it go
    // negative.
    return bar->fillAmount() == 0.0f;
}

void ProgressBar::Update() {
    const GameController* gc = GameController::Static;
    if (Time::timeScale == 0.0f || !gc || gc->currentGameState != GameState::Playing) return;
    PlayerController* pc = playerScript.get();
    if (!pc) return;
    // The indicator is tested first, so the bar of an inactive power-up is left alone.
    if (pc->isMagnetIndicator && Drain(magnetProgressBar.get(), MagnetValue)) pc->switchOffMagnet();
    if (pc->isMultiplierIndicator && Drain(multiplierProgressBar.get(), MultiplerValue))
        pc->switchOffMultiplier();
    if (pc->isFlyModeIndicator && Drain(flyModeProgressBar.get(), JetpackValue)) pc->JetPackPowerReset();
    if (pc->isJumpModeIndicator && Drain(jumpModeProgressbar.get(), DoubleJumpValue)) pc->PowerJumpReset();
}

}  // namespace lanehop
