/*
 * Awake registers StartGame under the name Start's delayed call uses; this timer has no once-only
 * flag.
 */
#include "menus/LoadingRotation.h"

#include "platform/engine/SceneManager.h"

namespace lanehop {

void LoadingRotation::Awake() {
    RegisterMessage("StartGame", &LoadingRotation::StartGame);
}

void LoadingRotation::Start() {
    Invoke("StartGame", kDelay);
}

void LoadingRotation::StartGame() {
    SceneManager::LoadSceneAsync(kSceneIndex);
}

}  // namespace lanehop
