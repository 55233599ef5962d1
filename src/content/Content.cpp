#include "content/Content.h"

#include "platform/engine/Engine.h"

namespace lanehop {

namespace {
bool g_registered = false;

void BuildLaunchScene() {
    GameObject* splash = GameObject::Create("Splash");
    splash->tag = "MainCamera";
}
}  // namespace

void Content::RegisterAll() {
    if (g_registered) return;
    g_registered = true;
    SceneManager::Register("Launch", 0, BuildLaunchScene);
}

}  // namespace lanehop
