// SceneManager: scenes registered by name and build index, each built from its scene data by a
// builder function. Loading replaces the active scene at the end of the frame; reloading the
// active scene rebuilds every component from its scene data, while class-wide values survive.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace lanehop {

class Scene {
public:
    std::string name;
    int buildIndex = -1;
    int id = 0;  // changes with every load, so objects know which load made them
    bool isLoaded = false;
};

// A background load: progress runs to 0.9 and holds there while activation is held.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

private:
    friend class SceneManager;
    float progress_ = 0.0f;
    bool done_ = false;
    int target_ = -1;
    int framesLoading_ = 0;
};

class SceneManager {
public:
    using Builder = std::function<void()>;

    static void Register(std::string name, int buildIndex, Builder build);
    static bool Exists(std::string_view name);
    static int sceneCountInBuildSettings();

    // Switches at the end of the frame. Unknown scenes are logged and ignored.
    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

    static const Scene& GetActiveScene();

    // Frame loop: advances background loads; true when a switch is due at this end of frame.
    static void Tick();
    static bool SwitchPending();
    // A scene was asked for and is not built yet (loading in the background or due to switch).
    static bool LoadInProgress();
    // Frame loop: tears down the active scene and builds the requested one.
    static void PerformSwitch();
    // Builds a scene right now (start-up and tests).
    static void LoadImmediately(std::string_view name);
    static void LoadImmediately(int buildIndex);
    // Scene-switch listeners (the store commits and checkpoints, systems drop their state).
    static void AddSwitchListener(std::function<void()> beforeUnload);

    static void ResetForTests();
};

}  // namespace lanehop
