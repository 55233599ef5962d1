// FrameStats: how quickly the game shows its first frame and its main menu, and what a frame of a
// run costs: the time from exec to the first drawn frame and to the first frame of the main menu
// that takes input; over the frames from the first to the first of a run the slowest frame (where
// start-up hitches show); and over the frames of a run (runner up, game not paused) the frame time's
// median, 99th percentile and maximum and the mean draw calls and triangles. Frame times go into a
// histogram of 0.01 ms steps made up front, so sampling never allocates.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/render/RenderStats.h"

namespace lanehop {

class FrameStats {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr double kStepMs = 0.01;
    static constexpr int kSteps = 20000;      // 200 ms; slower frames count in the last step (and the max)
    static constexpr double kHitchMs = 50.0;  // a start-up frame slower than this is a hitch

    explicit FrameStats(Clock::time_point exec = Clock::now());

    // After a frame has been drawn: the seconds it took and what it drew; the game is asked whether
    // it was a frame of a run and, until it first is, whether the main menu took input.
    void FrameDrawn(double frameSeconds, const RenderStats& drawn);
    // The same with the game's answers given.
    void FrameDrawn(double frameSeconds, const RenderStats& drawn, bool running, bool menuReady);
    void Write(nlohmann::json& report) const;

    // The game's own answers for FrameDrawn.
    static bool IsRunningFrame();
    static bool IsMenuReady();

    std::int64_t runningFrames() const { return runningFrames_; }
    // The smallest frame time that at least this share of running frames stay within, in ms.
    double PercentileMs(double share) const;

private:
    double SinceExecMs() const;

    Clock::time_point exec_;
    double firstFrameMs_ = -1.0;
    double menuReadyMs_ = -1.0;
    std::int64_t startupFrames_ = 0;  // frames before the first of a run
    double startupMaxMs_ = 0.0;
    std::int64_t startupSlowest_ = 0;  // its number, 1 for the first frame
    std::int64_t startupHitches_ = 0;
    std::vector<std::uint32_t> steps_;
    std::int64_t runningFrames_ = 0;
    double maxMs_ = 0.0;
    double drawCalls_ = 0.0;
    double triangles_ = 0.0;
};

}  // namespace lanehop
