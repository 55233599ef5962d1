/*
 * Polls the keyboard every frame and loads the active scene again by its name when R goes down.
 */
#include "menus/RestartLevel.h"

#include "platform/engine/SceneManager.h"
#include "platform/input/Input.h"

namespace lanehop {

void RestartLevel::Update() {
    if (Input::GetKeyDown(KeyCode::R)) SceneManager::LoadScene(SceneManager::GetActiveScene().name);
}

}  // namespace lanehop
