/*
 * Sets up the scene list: the launch scene holds a splash object that loads the game scene by name
 * after one second, and the track templates are registered alongside.
 */
#include "content/Content.h"

#include "content/GameSceneContent.h"
#include "content/TrackContent.h"
#include "platform/engine/Engine.h"

namespace lanehop {

namespace {
bool g_registered = false;

// The launch scene: a moment of splash, then the game scene.
class LaunchSplash : public Component {
public:
    void Start() override {
        // The same name ties this handler to the delayed call below, so change both strings
        // together.
        RegisterMessage("Continue", [] { SceneManager::LoadScene(GameSceneContent::kSceneName); });
        Invoke("Continue", 1.0f);
    }
};

void BuildLaunchScene() {
    GameObject* splash = GameObject::Create("Splash");
    splash->AddComponent<LaunchSplash>();
}
}  // namespace

void Content::RegisterAll() {
    if (g_registered) return;
    g_registered = true;
    TrackContent::Register();
    SceneManager::Register("Launch", 0, BuildLaunchScene);
    SceneManager::Register(GameSceneContent::kSceneName, GameSceneContent::kBuildIndex,
                           GameSceneContent::Build);
}

}  // namespace lanehop
