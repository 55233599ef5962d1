/*
 * Hides the linked objects on enable, then shows random picks at start, which the engine runs
 * after the first enable.
 */
#include "track/RandomObjectEnabler.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"

namespace lanehop {

void RandomObjectEnabler::OnEnable() {
    for (const Handle<GameObject>& o : objects) {
        if (o) o->SetActive(false);
    }
}

void RandomObjectEnabler::Start() {
    if (objects.empty()) return;
    // Three draws of 2, 5 and 2 show only two objects.
    for (int i = 0; i < NumOfEnableObjs; ++i) {
        const Handle<GameObject>& o =
            objects[static_cast<std::size_t>(Random::Range(0, static_cast<int>(objects.size())))];
        if (o) o->SetActive(true);
    }
}

}  // namespace lanehop
