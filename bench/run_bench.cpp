// Steady headless frames of running runs at the top time scale 1.4, with every engine system in:
// the desert (index 1) on bare blocks, the bike road and the city with all their content, played.
// Blocks, obstacles and pickups come from recycled copies made ready with a run's pool set-up, so a
// steady frame allocates nothing, the frames that lay or fill something included.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>

#include "AllocationCounter.h"
#include "content/Content.h"
#include "content/GameSceneContent.h"
#include "content/TrackContent.h"
#include "core/GameController.h"
#include "core/GameData.h"
#include "hud/Vex_IngameUiControl.h"
#include "menus/MainMenuScreens.h"
#include "platform/anim/AnimatorSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameLoop.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/null/NullRenderBackend.h"
#include "platform/ui/UISystem.h"
#include "runner/AutoPilot.h"

namespace lanehop {
namespace {

// Every engine system of a headless game, on a phone-sized screen, with the game's content registered
// and the log written to a file, as the game does.
struct BenchEngine {
    explicit BenchEngine(bool withUi = true) {
        const std::filesystem::path logFolder = std::filesystem::temp_directory_path() / "lanehop-bench";
        std::filesystem::create_directories(logFolder);
        Debug::OpenLogFile(logFolder.string());
        World::DestroyAll();
        GameLoop::ClearSystems();
        GameLoop::AddSystem(&input);
        // A UI system that exists counts as the game's widget kit even outside the loop.
        if (withUi) GameLoop::AddSystem(&ui.emplace());
        PhysicsWorld::Install();
        AnimatorSystem::Install();
        GameLoop::AddSystem(&audio);
        GameLoop::AddSystem(&render);
        Content::RegisterAll();
        Screen::width = 1080;
        Screen::height = 1920;
    }
    ~BenchEngine() {
        World::DestroyAll();
        GameLoop::ClearSystems();
        PhysicsWorld::Uninstall();
        AnimatorSystem::Uninstall();
        Debug::CloseLogFile();
    }
    BenchEngine(const BenchEngine&) = delete;
    BenchEngine& operator=(const BenchEngine&) = delete;

    InputSystem input;
    std::optional<UISystem> ui;
    AudioSystem audio;
    RenderSystem render{std::make_unique<NullRenderBackend>()};
};

// The game scene of a chapter with the built-in player, past its first 3000 frames (the first blocks
// and the one-time growth of the engine's tables).
void StartPilotedChapter(BenchEngine& engine, int chapter) {
    GameData::CurrentScenePlayer = chapter;
    Random::InitState(1);
    SceneManager::LoadImmediately(GameSceneContent::kSceneName);
    GameObject* pilot = GameObject::Create("AutoPilot");
    DontDestroyOnLoad(*pilot);
    pilot->AddComponent<AutoPilot>();
    AutoPilot::input = &engine.input;
    for (int i = 0; i < 3000; ++i) GameLoop::RunFrame(1.0 / 30.0);
}

// One frame at the top time scale: how long it took, what it allocated and what it did.
struct MeasuredFrame {
    GameController* gc = nullptr;  // the run's controller when the frame began
    double seconds = 0.0;
    long allocations = 0;
    bool built = false;      // something was built from a template, or a scene is loading
    bool laidBlock = false;  // the chain took a block
    bool running = false;    // the run plays and its runner is not down
};

MeasuredFrame RunMeasuredFrame() {
    using Clock = std::chrono::steady_clock;
    Time::timeScale = 1.4f;
    MeasuredFrame frame;
    frame.gc = GameController::Static;
    const std::uint64_t createdBefore = World::CreatedCount();
    const int blocksBefore = frame.gc ? frame.gc->blocksCreated : -1;
    const long allocBefore = bench::Allocations();
    const auto start = Clock::now();
    GameLoop::RunFrame(1.0 / 30.0);
    frame.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    frame.allocations = bench::Allocations() - allocBefore;
    // A block comes from the pool or is built, an obstacle group, a pickup, a projectile or a new run's
    // scene is built from a template; what was built starts on the frame after.
    frame.built = World::CreatedCount() != createdBefore || SceneManager::LoadInProgress();
    // Running: the continue offer keeps the state, so the end flag is read too.
    frame.running = frame.gc && frame.gc == GameController::Static &&
                    frame.gc->currentGameState == GameState::Playing && !Vex_IngameUiControl::isGameEnd;
    frame.laidBlock = frame.running && frame.gc->blocksCreated != blocksBefore;
    return frame;
}

void BM_RunningFrame(benchmark::State& state) {
    BenchEngine engine;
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
    TrackContent::bareBlocks = false;
}
BENCHMARK(BM_RunningFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// The bike road (chapter index 3) with its obstacle groups, coins and pickups, played by the built-in
// player at the top time scale. Steady frames are timed apart from the frames that build something from
// a template (a block, an obstacle group, a pickup, debris, a new run's scene) and the frames after them,
// when what was built starts: those may allocate. Frames off the run (the continue offer, the end
// screen, the menu between runs, the frames the runner is down) are counted apart.
void BM_ContentRunFrame(benchmark::State& state) {
    BenchEngine engine(state.range(0) != 0);
    StartPilotedChapter(engine, 3);
    long steadyFrames = 0, steadyAllocs = 0, otherFrames = 0, offRunFrames = 0;
    bool builtLastFrame = true;
    double steadySeconds = 0.0, worstSteady = 0.0, worstOther = 0.0;
    for (auto _ : state) {
        const MeasuredFrame frame = RunMeasuredFrame();
        const bool steady = frame.running && !frame.laidBlock && !frame.built && !builtLastFrame;
        builtLastFrame = frame.built;
        if (!frame.running) {
            ++offRunFrames;
        } else if (steady) {
            ++steadyFrames;
            steadyAllocs += frame.allocations;
            steadySeconds += frame.seconds;
            worstSteady = std::max(worstSteady, frame.seconds);
        } else {
            ++otherFrames;
            worstOther = std::max(worstOther, frame.seconds);
        }
    }
    const double frames = static_cast<double>(std::max(1L, steadyFrames));
    state.counters["steady_us_mean"] = steadySeconds / frames * 1e6;
    state.counters["steady_us_max"] = worstSteady * 1e6;
    state.counters["allocs_per_steady_frame"] = static_cast<double>(steadyAllocs) / frames;
    state.counters["spawn_frames"] = static_cast<double>(otherFrames);
    state.counters["spawn_us_max"] = worstOther * 1e6;
    state.counters["off_run_frames"] = static_cast<double>(offRunFrames);
    AutoPilot::input = nullptr;
}
// Argument 1 runs the HUD and its widget kit as the game does; 0 leaves the UI system out, to see its share.
BENCHMARK(BM_ContentRunFrame)->ArgName("ui")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond)->Iterations(6000);

// The city (chapter index 0) with all its content, played by the built-in player with the HUD, as the
// game's first chapter runs. Every running frame after the warm-up counts: the frames that lay a block,
// fill an obstacle group or place a pickup included, since all of those come from pools made with the
// scene. The frames that build something from a template anyway (a pool that had to grow, a new run's
// scene) are reported as built_frames; frames off the run are counted apart.
void BM_ChapterRunFrame(benchmark::State& state) {
    BenchEngine engine(true);
    StartPilotedChapter(engine, static_cast<int>(state.range(0)));
    long frames = 0, allocs = 0, blockFrames = 0, blockAllocs = 0, builtFrames = 0, offRunFrames = 0;
    double seconds = 0.0, worst = 0.0, worstBlock = 0.0;
    std::size_t liveMost = 0;
    for (auto _ : state) {
        const MeasuredFrame frame = RunMeasuredFrame();
        liveMost = std::max(liveMost, World::ObjectCount());
        if (!frame.running) {
            ++offRunFrames;
            continue;
        }
        if (frame.built) ++builtFrames;
        ++frames;
        allocs += frame.allocations;
        seconds += frame.seconds;
        worst = std::max(worst, frame.seconds);
        if (frame.laidBlock) {
            ++blockFrames;
            blockAllocs += frame.allocations;
            worstBlock = std::max(worstBlock, frame.seconds);
        }
    }
    const double n = static_cast<double>(std::max(1L, frames));
    state.counters["us_mean"] = seconds / n * 1e6;
    state.counters["us_max"] = worst * 1e6;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / n;
    state.counters["block_frames"] = static_cast<double>(blockFrames);
    state.counters["allocs_per_block_frame"] =
        blockFrames ? static_cast<double>(blockAllocs) / static_cast<double>(blockFrames) : 0.0;
    state.counters["block_us_max"] = worstBlock * 1e6;
    state.counters["built_frames"] = static_cast<double>(builtFrames);
    state.counters["off_run_frames"] = static_cast<double>(offRunFrames);
    // Objects alive at once, parked copies included.
    state.counters["live_objects_max"] = static_cast<double>(liveMost);
    AutoPilot::input = nullptr;
}
BENCHMARK(BM_ChapterRunFrame)->ArgName("chapter")->Arg(0)->Unit(benchmark::kMicrosecond)->Iterations(6000);

}  // namespace
}  // namespace lanehop

BENCHMARK_MAIN();
