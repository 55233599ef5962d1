/*
 * A command left in currentEnemyState is used up by the next Update, which turns it into a target
 * position and resets the slot to none. Update then steps the figure towards the current target
 * every frame, command or not. The other methods mostly just move the target, so the motion itself
 * stays in Update.
 */
#include "runner/PlayerEnemyController.h"

namespace lanehop {

namespace {
constexpr Vector3 kBehind{0.0f, 0.0f, -10.0f};
constexpr Vector3 kChasing{0.0f, 0.0f, -5.0f};
constexpr Vector3 kAttacking{0.0f, 0.0f, -2.0f};
constexpr Vector3 kHidden{0.0f, 0.0f, -70.0f};
constexpr float kChaseSeconds = 5.0f;
constexpr int kAttackTrigger = Animator::StringToHash("attack");
constexpr int kRunTrigger = Animator::StringToHash("Run");
}  // namespace

PlayerEnemyController::PlayerEnemyController() {
    // Invoke looks the method up by this string, so it must match the one used in Update.
    RegisterMessage("moveBackToCamera", &PlayerEnemyController::moveBackToCamera);
}

PlayerEnemyController::~PlayerEnemyController() {
    // The check keeps a later instance that has taken over Static from being cleared by an older
    // one.
    if (Static == this) Static = nullptr;
}

void PlayerEnemyController::Start() {
    currentEnemyState = PlayerEnemyStates::none;
    Static = this;
    startPosition = transform().position();
    enemyTargetposition = kBehind;
}

void PlayerEnemyController::OnDestroy() {
    if (Static == this) Static = nullptr;
}

void PlayerEnemyController::Update() {
    if (currentEnemyState == PlayerEnemyStates::chasing) {
        enemyTargetposition = kChasing;
        Invoke("moveBackToCamera", kChaseSeconds);
        // Without this reset, each frame would schedule another return.
        currentEnemyState = PlayerEnemyStates::none;
    } else if (currentEnemyState == PlayerEnemyStates::attack) {
        enemyTargetposition = kAttacking;
        Trigger(kAttackTrigger);
        currentEnemyState = PlayerEnemyStates::none;
    }
    if (Transform* figure = enemy.get()) {
        // At 0.1 a frame, closing from -10 to -5 takes 50 frames.
        figure->SetLocalPosition(Vec3::MoveTowards(figure->localPosition(), enemyTargetposition, enemySpeed));
    }
}

void PlayerEnemyController::ResetToChase() {
    currentEnemyState = PlayerEnemyStates::none;
    Trigger(kRunTrigger);
    enemyTargetposition = kBehind;
}

void PlayerEnemyController::moveBackToCamera() {
    enemyTargetposition = kBehind;
}

void PlayerEnemyController::QuickHideEnemy() {
    // Jumps there at once; the target is set too, or Update would walk the figure back into view.
    if (Transform* figure = enemy.get()) figure->SetLocalPosition(kHidden);
    enemyTargetposition = kHidden;
}

void PlayerEnemyController::Trigger(int nameHash) {
    if (Animator* a = enemyAnims.get()) a->SetTrigger(nameHash);
}

}  // namespace lanehop
