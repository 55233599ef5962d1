// GameLoop: one frame of the engine, in its fixed order:
//   read input -> advance time -> fixed steps (FixedUpdate, then physics) -> Start -> Update ->
//   timers and routines -> LateUpdate -> animators -> visibility -> render ->
//   deferred destroys, saved-progress commit, scene switch.
// Both hosts call RunFrame; only the length of a frame differs.
#pragma once

#include <cstdint>
#include <vector>

namespace lanehop {

class EngineSystem;

class GameLoop {
public:
    static constexpr int kMaxFixedStepsPerFrame = 8;

    static void AddSystem(EngineSystem* system);
    static void RemoveSystem(EngineSystem* system);
    static void ClearSystems();

    // Runs one frame whose real length is realDeltaSeconds.
    static void RunFrame(double realDeltaSeconds);

    static std::int64_t fixedStepCount() { return fixedSteps_; }
    static std::int64_t frameCount() { return frames_; }
    static void ResetCounters();

private:
    static void AdvanceTime(double realDeltaSeconds);
    static void RunFixedSteps();
    static void EndOfFrame();

    static inline std::vector<EngineSystem*> systems_;
    static inline double accumulator_ = 0.0;
    static inline std::int64_t fixedSteps_ = 0;
    static inline std::int64_t frames_ = 0;
};

}  // namespace lanehop
