/*
 * Switches on one of two coin rows with even odds.
 */
#include "track/RandomCoinActivation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"

namespace lanehop {

void RandomCoinActivation::Start() {
    // Draws 1 to 4: 3 and 4 pick entry 0.
    const int r = Random::Range(1, 5);
    GameObject* row = (r > 2 ? coinsGroup[0] : coinsGroup[1]).get();
    if (row) row->SetActive(true);
}

}  // namespace lanehop
