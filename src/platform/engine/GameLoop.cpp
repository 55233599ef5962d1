/*
 * A frame turns a real length into capped and scaled game time, banks it in an accumulator, and
 * spends the bank in fixed steps before the once-per-frame update, timer and drawing passes. World
 * runs the component hooks, Time holds the clocks, and the registered systems are called in the
 * order they were added. Systems are held as plain pointers, so one must be removed before it is
 * freed, and none may be added or removed from inside a system hook, as the loops walk the list
 * directly.
 */
#include "platform/engine/GameLoop.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/EngineSystem.h"
#include "platform/engine/Routines.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/Timers.h"
#include "platform/engine/World.h"

namespace lanehop {

namespace {
// Tolerance of the step accumulator: steps are never lost to rounding of the frame lengths.
constexpr double kStepEpsilon = 1e-9;

// Compensated sum, so the clocks do not drift from the sum of the frame lengths over long runs.
struct ClockSum {
    double carry = 0.0;
    void Add(double& total, double value) {
        const double y = value - carry;
        const double t = total + y;
        carry = (t - total) - y;
        total = t;
    }
};
ClockSum g_gameClock;
ClockSum g_realClock;
}  // namespace

void GameLoop::AddSystem(EngineSystem* system) {
    if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}

void GameLoop::RemoveSystem(EngineSystem* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

void GameLoop::ClearSystems() {
    systems_.clear();
}

void GameLoop::ResetCounters() {
    accumulator_ = 0.0;
    fixedSteps_ = 0;
    frames_ = 0;
    g_gameClock = {};
    g_realClock = {};
}

void GameLoop::AdvanceTime(double realDeltaSeconds) {
    const double real = std::max(0.0, realDeltaSeconds);
    // Capture mode gives frames a fixed game length whatever the real one: at 50, 0.02 s before
    // scaling. Otherwise a long frame is cut to the maximum; the unscaled clocks still take the
    // full real length.
    const double capped = Time::captureFramerate > 0
                              ? 1.0 / Time::captureFramerate
                              : std::min(real, static_cast<double>(Time::maximumDeltaTime));
    const double scale = std::max(0.0f, Time::timeScale);
    const double scaled = capped * scale;
    Time::unscaledDeltaTime = static_cast<float>(real);
    Time::deltaTime = static_cast<float>(scaled);
    g_realClock.Add(Time::unscaledTimeAsDouble, real);
    g_gameClock.Add(Time::timeAsDouble, scaled);
    Time::unscaledTime = static_cast<float>(Time::unscaledTimeAsDouble);
    Time::realtimeSinceStartup = Time::unscaledTime;
    Time::time = static_cast<float>(Time::timeAsDouble);
    Time::timeSinceLevelLoad = static_cast<float>(Time::timeAsDouble - Time::levelLoadTime);
    accumulator_ += scaled;
}

void GameLoop::RunFixedSteps() {
    const double step = Time::fixedDeltaTime;
    const float frameDelta = Time::deltaTime;
    int steps = 0;
    while (accumulator_ + kStepEpsilon >= step && steps < kMaxFixedStepsPerFrame) {
        accumulator_ -= step;
        ++steps;
        ++fixedSteps_;
        Time::fixedTimeAsDouble += step;
        Time::fixedTime = static_cast<float>(Time::fixedTimeAsDouble);
        Time::inFixedTimeStep = true;
        // Code run inside the step sees the step length as deltaTime; the frame's value returns
        // before Start hooks run.
        Time::deltaTime = Time::fixedDeltaTime;
        World::RunFixedUpdate();
        for (EngineSystem* s : systems_) s->PhysicsStep();
        Time::inFixedTimeStep = false;
        Time::deltaTime = frameDelta;
        World::RunStarts();  // objects made by contacts start before they are stepped
    }
    // With a step of 0.02 and 0.25 banked, eight steps leave 0.09; the four whole steps in it are
    // dropped and 0.01 is kept.
    if (steps == kMaxFixedStepsPerFrame && accumulator_ >= step) {
        accumulator_ = std::fmod(accumulator_, step);  // a long hitch drops time instead of spiralling
    }
    // The tolerance can start a step up to 1e-9 early, leaving the bank just below zero.
    if (accumulator_ < 0.0) accumulator_ = 0.0;
}

void GameLoop::RunFrame(double realDeltaSeconds) {
    ++frames_;
    ++Time::frameCount;
    for (EngineSystem* s : systems_) s->ReadInput();
    AdvanceTime(realDeltaSeconds);
    World::RunStarts();
    RunFixedSteps();
    World::RunStarts();
    World::RunUpdate();
    // Placed before LateUpdate, so it sees what timers and routines changed in this frame.
    Timers::RunDue();
    Routines::RunDue();
    World::RunLateUpdate();
    for (EngineSystem* s : systems_) s->Animate(Time::deltaTime);
    for (EngineSystem* s : systems_) s->Visibility();
    for (EngineSystem* s : systems_) s->Render();
    EndOfFrame();
}

void GameLoop::EndOfFrame() {
    World::ProcessDestroys();
    for (EngineSystem* s : systems_) s->EndFrame();
    SceneManager::Tick();
    if (SceneManager::SwitchPending()) {
        for (EngineSystem* s : systems_) s->BeforeSceneSwitch();
        SceneManager::PerformSwitch();
    }
}

}  // namespace lanehop
