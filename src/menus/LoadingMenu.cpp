/*
 * Awake registers PlayGame by name so that Start's delayed call finds it; the flag drops calls
 * after the first.
 */
#include "menus/LoadingMenu.h"

#include "platform/engine/SceneManager.h"

namespace lanehop {

void LoadingMenu::Awake() {
    RegisterMessage("PlayGame", &LoadingMenu::PlayGame);
}

void LoadingMenu::Start() {
    Invoke("PlayGame", kDelay);
}

void LoadingMenu::PlayGame() {
    if (!justOnce) SceneManager::LoadSceneAsync(kSceneIndex);
    justOnce = true;
}

}  // namespace lanehop
