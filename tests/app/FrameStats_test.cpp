#include "app/FrameStats.h"

#include <gtest/gtest.h>

namespace lanehop::test {
namespace {

RenderStats Drew(int drawCalls, std::int64_t triangles) {
    RenderStats s;
    s.drawCalls = drawCalls;
    s.triangles = triangles;
    return s;
}

// The figures cover the frames of a run only; start-up times are taken once, at the first frame
// and at the first frame the menu takes input.
TEST(FrameStatsTest, RunningFramesMakeThePercentilesAndMeansAndStartUpTimesAreTakenOnce) {
    FrameStats stats(FrameStats::Clock::now() - std::chrono::milliseconds(100));
    stats.FrameDrawn(0.5, Drew(500, 5), false, false);  // a slow start-up frame, not of a run
    stats.FrameDrawn(0.001, Drew(1, 1), false, true);
    for (int i = 0; i < 98; ++i) stats.FrameDrawn(0.002, Drew(10, 1000), true, false);
    stats.FrameDrawn(0.010, Drew(20, 3000), true, true);
    stats.FrameDrawn(0.040, Drew(30, 5000), true, false);
    nlohmann::json report;
    stats.Write(report);
    EXPECT_EQ(report["running_frames"], 100);
    EXPECT_NEAR(report["frame_ms_p50"].get<double>(), 2.0, 0.011);
    EXPECT_NEAR(report["frame_ms_p99"].get<double>(), 10.0, 0.011);
    EXPECT_DOUBLE_EQ(report["frame_ms_max"].get<double>(), 40.0);
    EXPECT_DOUBLE_EQ(report["draw_calls_mean"].get<double>(), (98 * 10 + 20 + 30) / 100.0);
    EXPECT_DOUBLE_EQ(report["triangles_mean"].get<double>(), (98 * 1000 + 3000 + 5000) / 100.0);
    const double first = report["first_frame_ms"].get<double>();
    const double menu = report["menu_ready_ms"].get<double>();
    EXPECT_GE(first, 100.0);
    EXPECT_GE(menu, first);
    EXPECT_LT(menu, first + 1000.0) << "taken at the second frame, not the last";
    EXPECT_EQ(report["startup_frames"], 2) << "the frames before the run's first";
    EXPECT_DOUBLE_EQ(report["startup_frame_ms_max"].get<double>(), 500.0);
    EXPECT_EQ(report["startup_slowest_frame"], 1);
    EXPECT_EQ(report["startup_frames_over_50ms"], 1);
}

// Once a run has begun, frames outside a run (pause, the end screen, the next menu) are no start-up.
TEST(FrameStatsTest, TheStartUpEndsAtTheFirstFrameOfARun) {
    FrameStats stats;
    stats.FrameDrawn(0.020, Drew(1, 1), false, false);
    stats.FrameDrawn(0.002, Drew(1, 1), true, false);
    stats.FrameDrawn(0.300, Drew(1, 1), false, false);  // a scene reload after the run
    nlohmann::json report;
    stats.Write(report);
    EXPECT_EQ(report["startup_frames"], 1);
    EXPECT_DOUBLE_EQ(report["startup_frame_ms_max"].get<double>(), 20.0);
    EXPECT_EQ(report["startup_frames_over_50ms"], 0);
}

TEST(FrameStatsTest, FramesSlowerThanTheHistogramStillCountAndWithoutARunAllIsZero) {
    FrameStats idle;
    nlohmann::json none;
    idle.Write(none);
    EXPECT_EQ(none["running_frames"], 0);
    EXPECT_EQ(none["frame_ms_p99"], 0.0);
    EXPECT_EQ(none["menu_ready_ms"], -1.0) << "never ready";

    FrameStats slow;
    slow.FrameDrawn(0.9, Drew(1, 1), true, false);
    slow.FrameDrawn(0.001, Drew(1, 1), true, false);
    EXPECT_DOUBLE_EQ(slow.PercentileMs(1.0), 900.0);
    EXPECT_NEAR(slow.PercentileMs(0.5), 1.0, 0.011);
}

}  // namespace
}  // namespace lanehop::test
