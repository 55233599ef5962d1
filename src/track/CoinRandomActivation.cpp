/*
 * Coins are only switched on here, so any that should start hidden must already be inactive.
 */
#include "track/CoinRandomActivation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"

namespace lanehop {

void CoinRandomActivation::Start() {
    const int count = static_cast<int>(coins.size());
    if (count == 0) return;
    for (int i = 0; i < count - 2; ++i) {
        if (GameObject* c = coins[static_cast<std::size_t>(i)].get()) c->SetActive(true);
    }
    // May draw a coin that is already on: of five, only index 3 or 4 adds one.
    if (GameObject* c = coins[static_cast<std::size_t>(Random::Range(0, count))].get()) c->SetActive(true);
}

}  // namespace lanehop
