/*
 * Keeps a table of scene builders and replaces the active scene in two steps: a load only notes
 * the target's index in defs, and PerformSwitch later tears down and builds. A direct load sets
 * the pending index at once, while a background load is counted forward by Tick, which sets it
 * when activation is allowed. All of this state sits in one function-local State, so it exists by
 * the time the first registration needs it.
 */
#include "platform/engine/SceneManager.h"

#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace lanehop {

namespace {
struct SceneDef {
    std::string name;
    int buildIndex = -1;
    SceneManager::Builder build;
};
struct State {
    std::vector<SceneDef> defs;
    Scene active;
    int nextId = 1;
    int pending = -1;  // index into defs
    std::shared_ptr<AsyncOperation> async;
    std::vector<std::function<void()>> listeners;
};
State& S() {
    static State s;
    return s;
}
int IndexOf(std::string_view name) {
    auto& defs = S().defs;
    for (std::size_t i = 0; i < defs.size(); ++i) {
        if (defs[i].name == name) return static_cast<int>(i);
    }
    return -1;
}
int IndexOfBuild(int buildIndex) {
    auto& defs = S().defs;
    for (std::size_t i = 0; i < defs.size(); ++i) {
        if (defs[i].buildIndex == buildIndex) return static_cast<int>(i);
    }
    return -1;
}
int Resolve(int index, std::string_view what) {
    if (index < 0) {
        std::string line = "Scene '";
        line += what;
        line += "' couldn't be loaded because it has not been added to the build settings";
        Debug::Log(line);
    }
    return index;
}
constexpr int kAsyncLoadFrames = 6;
}  // namespace

void SceneManager::Register(std::string name, int buildIndex, Builder build) {
    auto& defs = S().defs;
    // A known name is replaced in place, because pending and target_ hold indices into defs that
    // must keep their meaning.
    int existing = IndexOf(name);
    if (existing >= 0) {
        defs[static_cast<std::size_t>(existing)] = {std::move(name), buildIndex, std::move(build)};
        return;
    }
    defs.push_back({std::move(name), buildIndex, std::move(build)});
}

bool SceneManager::Exists(std::string_view name) {
    return IndexOf(name) >= 0;
}

int SceneManager::sceneCountInBuildSettings() {
    int n = 0;
    // Scenes registered with a negative build index can be loaded by name but are not counted.
    for (const auto& d : S().defs) n += d.buildIndex >= 0 ? 1 : 0;
    return n;
}

void SceneManager::LoadScene(std::string_view name) {
    const int i = Resolve(IndexOf(name), name);
    // The last valid request before the switch wins; an unknown scene leaves an earlier request
    // standing.
    if (i >= 0) S().pending = i;
}

void SceneManager::LoadScene(int buildIndex) {
    const int i = Resolve(IndexOfBuild(buildIndex), std::to_string(buildIndex));
    if (i >= 0) S().pending = i;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    op->target_ = Resolve(IndexOf(name), name);
    // There is one background slot: a new load takes it over, and Tick no longer advances the
    // earlier operation. For an unknown scene the caller still gets an operation, but it never
    // becomes done.
    if (op->target_ >= 0) S().async = op;
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    op->target_ = Resolve(IndexOfBuild(buildIndex), std::to_string(buildIndex));
    if (op->target_ >= 0) S().async = op;
    return op;
}

const Scene& SceneManager::GetActiveScene() {
    return S().active;
}

void SceneManager::Tick() {
    auto& s = S();
    if (!s.async) return;
    AsyncOperation& op = *s.async;
    // Progress grows by 0.15 a call: 0.15 after the first, 0.45 after the third, 0.9 after the
    // sixth. The seventh call is the earliest that can request the switch.
    if (op.framesLoading_ < kAsyncLoadFrames) {
        ++op.framesLoading_;
        op.progress_ = 0.9f * static_cast<float>(op.framesLoading_) / kAsyncLoadFrames;
        return;
    }
    op.progress_ = 0.9f;
    // A direct load that is already pending goes first; the operation stays in its slot and asks
    // again on a later Tick.
    if (op.allowSceneActivation && s.pending < 0) s.pending = op.target_;
}

bool SceneManager::SwitchPending() {
    return S().pending >= 0;
}

bool SceneManager::LoadInProgress() {
    return S().async != nullptr || S().pending >= 0;
}

void SceneManager::PerformSwitch() {
    auto& s = S();
    if (s.pending < 0) return;
    const int target = s.pending;
    // Cleared before listeners and the builder run, so a load that they ask for stays pending for
    // the next switch.
    s.pending = -1;
    // Listeners run while the old scene's objects still exist.
    for (auto& l : s.listeners) l();
    if (s.active.isLoaded) World::DestroyScene(s.active.id);
    const SceneDef& def = s.defs[static_cast<std::size_t>(target)];
    s.active = Scene{def.name, def.buildIndex, s.nextId++, true};
    World::SetCurrentSceneId(s.active.id);
    Time::levelLoadTime = Time::timeAsDouble;
    Time::timeSinceLevelLoad = 0.0f;
    // A direct load of the same scene completes the background operation too; one for another
    // scene is left running. The slot is emptied before the build, so a background load started by
    // the builder is kept.
    if (s.async && s.async->target_ == target) {
        s.async->progress_ = 1.0f;
        s.async->done_ = true;
        s.async.reset();
    }
    World::BeginConstruction();
    if (def.build) def.build();
    World::EndConstruction();
}

void SceneManager::LoadImmediately(std::string_view name) {
    LoadScene(name);
    PerformSwitch();
}

void SceneManager::LoadImmediately(int buildIndex) {
    LoadScene(buildIndex);
    PerformSwitch();
}

void SceneManager::AddSwitchListener(std::function<void()> beforeUnload) {
    S().listeners.push_back(std::move(beforeUnload));
}

void SceneManager::ResetForTests() {
    // Registered scenes and nextId stay, so ids are not reused after a reset. Nothing is torn down
    // and no listener is called.
    auto& s = S();
    s.active = Scene{};
    s.pending = -1;
    s.async.reset();
    s.listeners.clear();
}

}  // namespace lanehop
