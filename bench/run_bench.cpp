// A steady headless frame of a running chapter-2 (desert, index 1) run at the top time scale 1.4,
// with every engine system in. Frames that make a world block may allocate (a template is built);
// the others must not.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "content/Content.h"
#include "content/GameSceneContent.h"
#include "content/TrackContent.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "menus/MainMenuScreens.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameLoop.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/null/NullRenderBackend.h"

namespace lanehop {
namespace {

void BM_RunningFrame(benchmark::State& state) {
    World::DestroyAll();
    InputSystem input;
    AudioSystem audio;
    GameLoop::ClearSystems();
    GameLoop::AddSystem(&input);
    PhysicsWorld::Install();
    AnimatorSystem::Install();
    GameLoop::AddSystem(&audio);
    RenderSystem render(std::make_unique<NullRenderBackend>());
    GameLoop::AddSystem(&render);
    Content::RegisterAll();
    Screen::width = 1080;
    Screen::height = 1920;
    GameData::CurrentScenePlayer = 1;
    // Nobody steers this run, so its blocks carry no obstacles: it measures the chain and the runner.
    TrackContent::bareBlocks = true;
    SceneManager::LoadImmediately(GameSceneContent::kSceneName);
    GameLoop::RunFrame(1.0 / 30.0);
    MainMenuScreens::main->OnButtunClick("PlayButton");
    // Into the run, past the first blocks and the one-time growth of the engine's tables.
    for (int i = 0; i < 3000; ++i) GameLoop::RunFrame(1.0 / 30.0);
    GameController& gc = *GameController::Static;
    long steadyFrames = 0, steadyAllocs = 0, blockFrames = 0;
    for (auto _ : state) {
        Time::timeScale = 1.4f;
        const int blocksBefore = gc.blocksCreated;
        const long allocBefore = bench::Allocations();
        GameLoop::RunFrame(1.0 / 30.0);
        const long made = bench::Allocations() - allocBefore;
        if (gc.blocksCreated != blocksBefore) {
            ++blockFrames;
        } else {
            ++steadyFrames;
            steadyAllocs += made;
        }
    }
    state.counters["allocs_per_steady_frame"] =
        steadyFrames ? static_cast<double>(steadyAllocs) / static_cast<double>(steadyFrames) : 0.0;
    state.counters["block_frames"] = static_cast<double>(blockFrames);
    state.counters["live_objects"] = static_cast<double>(World::ObjectCount());
    World::DestroyAll();
    TrackContent::bareBlocks = false;
    GameLoop::ClearSystems();
    PhysicsWorld::Uninstall();
    AnimatorSystem::Uninstall();
}
BENCHMARK(BM_RunningFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
}  // namespace lanehop

BENCHMARK_MAIN();
