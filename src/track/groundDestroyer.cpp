/*
 * Polls the runner's position on a repeating message and hands a passed block to the run
 * controller.
 */
#include "track/groundDestroyer.h"

#include "core/GameController.h"
#include "platform/engine/Engine.h"
#include "runner/PlayerController.h"

namespace lanehop {

void groundDestroyer::Awake() {
    RegisterMessage("CheckForRetire", &groundDestroyer::CheckForRetire);
}

void groundDestroyer::Start() {
    thisTransform = &transform();
    if (canBeDestroyed) InvokeRepeating("CheckForRetire", 2.0f, 1.5f);
}

void groundDestroyer::CheckForRetire() {
    if (!canBeDestroyed || Time::timeSinceLevelLoad < 0.5f || !thisTransform) return;
    // A block at z 100 is retired once the runner is beyond z 250.
    if (PlayerController::thisPosition.z > thisTransform->position().z + kRetireDistance) {
        if (GameController* gc = GameController::Static) gc->DespawnBlock(*thisTransform);
        // Later repeats now return early, so the block is not handed over twice.
        canBeDestroyed = false;
    }
}

}  // namespace lanehop
