/*
 * Gathers frame costs in memory and works out the summary only when Write is called. Each drawn
 * frame enters through FrameDrawn, which counts it as start-up, as part of a run, or as neither
 * once a run has begun and the game is paused or back in a menu. Percentiles are read from the
 * histogram, so they are bounds to within one step, not exact times.
 */
#include "app/FrameStats.h"

#include <algorithm>
#include <cmath>

#include "core/GameController.h"
#include "hud/Vex_IngameUiControl.h"
#include "platform/engine/Time.h"
#include "runner/AutoPilot.h"

namespace lanehop {

FrameStats::FrameStats(Clock::time_point exec) : exec_(exec), steps_(kSteps, 0) {}

double FrameStats::SinceExecMs() const {
    return std::chrono::duration<double, std::milli>(Clock::now() - exec_).count();
}

void FrameStats::FrameDrawn(double frameSeconds, const RenderStats& drawn) {
    // Once the menu time is known the && skips IsMenuReady, which saves the button lookup on later
    // frames.
    FrameDrawn(frameSeconds, drawn, IsRunningFrame(), menuReadyMs_ < 0.0 && IsMenuReady());
}

void FrameStats::FrameDrawn(double frameSeconds, const RenderStats& drawn, bool running, bool menuReady) {
    if (firstFrameMs_ < 0.0) firstFrameMs_ = SinceExecMs();
    if (menuReady && menuReadyMs_ < 0.0) menuReadyMs_ = SinceExecMs();
    const double ms = std::max(0.0, frameSeconds * 1000.0);
    if (runningFrames_ == 0 && !running) {
        ++startupFrames_;
        if (ms > startupMaxMs_) {
            startupMaxMs_ = ms;
            startupSlowest_ = startupFrames_;
        }
        if (ms > kHitchMs) ++startupHitches_;
    }
    if (!running) return;
    // A frame of 16.675 ms falls in step 1667, which covers 16.67 to 16.68 ms; one of 350 ms is
    // held to the last step, 19999.
    const int step = std::min(kSteps - 1, static_cast<int>(ms / kStepMs));
    ++steps_[static_cast<std::size_t>(step)];
    ++runningFrames_;
    maxMs_ = std::max(maxMs_, ms);
    drawCalls_ += drawn.drawCalls;
    triangles_ += static_cast<double>(drawn.triangles);
}

double FrameStats::PercentileMs(double share) const {
    if (runningFrames_ == 0) return 0.0;
    // Rounded up: of 150 frames a share of 0.99 asks for 148.5, so 149 must lie within the bound
    // and one may be slower.
    const auto wanted = static_cast<std::int64_t>(std::ceil(share * static_cast<double>(runningFrames_)));
    std::int64_t seen = 0;
    for (int i = 0; i < kSteps; ++i) {
        seen += steps_[static_cast<std::size_t>(i)];
        if (seen < std::max<std::int64_t>(1, wanted)) continue;
        // The last step holds every slower frame: its bound is the slowest.
        return i == kSteps - 1 ? maxMs_ : std::min(maxMs_, (i + 1) * kStepMs);
    }
    return maxMs_;
}

void FrameStats::Write(nlohmann::json& report) const {
    // This and the menu time stay at -1 if the moment never came.
    report["first_frame_ms"] = firstFrameMs_;
    report["menu_ready_ms"] = menuReadyMs_;
    report["startup_frames"] = startupFrames_;
    report["startup_frame_ms_max"] = startupMaxMs_;
    report["startup_slowest_frame"] = startupSlowest_;
    report["startup_frames_over_50ms"] = startupHitches_;
    report["running_frames"] = runningFrames_;
    report["frame_ms_p50"] = PercentileMs(0.50);
    report["frame_ms_p99"] = PercentileMs(0.99);
    report["frame_ms_max"] = maxMs_;
    // At least 1, so without running frames the means are 0 instead of a division by zero.
    const double n = static_cast<double>(std::max<std::int64_t>(1, runningFrames_));
    report["draw_calls_mean"] = drawCalls_ / n;
    report["triangles_mean"] = triangles_ / n;
}

// A frame of a run: it plays, the runner is up and the game is not paused.
bool FrameStats::IsRunningFrame() {
    const GameController* gc = GameController::Static;
    return gc && gc->currentGameState == GameState::Playing && !Vex_IngameUiControl::isGameEnd &&
           Time::timeScale > 0.0f;
}

// The main menu is up and its Play button can be pressed.
bool FrameStats::IsMenuReady() {
    const GameController* gc = GameController::Static;
    return gc && gc->currentGameState == GameState::SelectPlayer &&
           AutoPilot::ButtonOnPage("MainPanel", "PlayButton") != nullptr;
}

}  // namespace lanehop
