/*
 * Counts marker starts in a class-wide counter; the sixth places a randomly drawn power-up at its
 * own position and schedules its removal.
 */
#include "track/RandomPowerUpSelect.h"

#include "core/GameController.h"
#include "platform/engine/Engine.h"

namespace lanehop {

void RandomPowerUpSelect::Start() {
    ++ObjectCount;
    if (ObjectCount < kMarkersPerPowerUp) return;
    const GameController* gc = GameController::Static;
    if (gc && !gc->powerUps.empty()) {
        const int pick = Random::Range(0, static_cast<int>(gc->powerUps.size()));
        if (const Prefab* p = gc->powerUps[static_cast<std::size_t>(pick)]) {
            GameObject* up = p->Instantiate(transform().position(), Quat::identity);
            Object::Destroy(up, kUntakenLifetime);
        }
    }
    // Restarts even if nothing could be placed, so the next try is six markers on.
    ObjectCount = 0;
}

}  // namespace lanehop
