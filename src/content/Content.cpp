#include "content/Content.h"

#include "content/ChapterMapContent.h"
#include "content/DressUpContent.h"
#include "content/GameSceneContent.h"
#include "content/TrackContent.h"
#include "content/ui/LoadingContent.h"
#include "content/ui/SplashContent.h"
#include "menus/LoadingMenu.h"
#include "menus/LoadingRotation.h"
#include "menus/SpalshScreen.h"
#include "platform/engine/Engine.h"

namespace lanehop {

namespace {
bool g_registered = false;

static_assert(SplashContent::kBuildIndex == Content::kFirstScene);
static_assert(SpalshScreen::kNextScene == LoadingContent::kBuildIndex);
static_assert(LoadingMenu::kSceneIndex == GameSceneContent::kBuildIndex);
static_assert(LoadingRotation::kSceneIndex == SplashContent::kBuildIndex);
}  // namespace

// Build indices 0, 1 and 2 are the splash, the loading screen and the game scene: the start-up
// screens address them by index. The chapter map and the dressing room, addressed by name, come
// after them.
void Content::RegisterAll() {
    if (g_registered) return;
    g_registered = true;
    TrackContent::Register();
    SceneManager::Register(SplashContent::kSceneName, SplashContent::kBuildIndex, SplashContent::Build);
    SceneManager::Register(LoadingContent::kSceneName, LoadingContent::kBuildIndex, LoadingContent::Build);
    SceneManager::Register(GameSceneContent::kSceneName, GameSceneContent::kBuildIndex,
                           GameSceneContent::Build);
    SceneManager::Register(ChapterMapContent::kSceneName, ChapterMapContent::kBuildIndex,
                           ChapterMapContent::Build);
    SceneManager::Register(DressUpContent::kSceneName, DressUpContent::kBuildIndex, DressUpContent::Build);
}

}  // namespace lanehop
