/*
 * Collects one run's figures in file-level state and writes them out as JSON. SampleFrame keeps
 * running figures while frames are drawn, and Finish copies them, with the engine's counters, into
 * the shared JSON object. Write only serialises what that object holds at the time, so Finish has
 * to come first. Data hands out the object itself, so fields set through it land in the same
 * report.
 */
#include "app/RunReport.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>

#include "platform/engine/Application.h"
#include "platform/engine/GameLoop.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/store/PrefsStore.h"

namespace lanehop {

namespace {
nlohmann::json g_data = nlohmann::json::object();
std::size_t g_liveMax = 0;
FrameStats::Clock::time_point g_exec = FrameStats::Clock::now();
std::unique_ptr<FrameStats> g_frames;

// The most memory the process has held in RAM so far (VmHWM, in kB), or -1 where the system does not
// say.
long PeakResidentKb() {
    std::FILE* status = std::fopen("/proc/self/status", "re");
    if (!status) return -1;
    long kb = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        // The blank in the format matches any run of spaces or tabs, so "VmHWM:    5120 kB" gives
        // 5120; other lines leave kb at -1.
        if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) break;
    }
    std::fclose(status);
    return kb;
}
}  // namespace

nlohmann::json& RunReport::Data() {
    return g_data;
}

void RunReport::MarkExec() {
    g_exec = FrameStats::Clock::now();
    // Replaces any earlier FrameStats, dropping the samples it held.
    g_frames = std::make_unique<FrameStats>(g_exec);
}

FrameStats& RunReport::Frames() {
    if (!g_frames) g_frames = std::make_unique<FrameStats>(g_exec);
    return *g_frames;
}

void RunReport::SampleFrame(double frameSeconds, const RenderStats& drawn) {
    // Sampled once per call, so a peak that comes and goes between two samples is not seen.
    g_liveMax = std::max(g_liveMax, World::ObjectCount());
    Frames().FrameDrawn(frameSeconds, drawn);
}

void RunReport::Finish(double realSeconds, std::uint64_t seed) {
    g_data["version"] = Application::version;
    g_data["seed"] = seed;
    g_data["frames"] = GameLoop::frameCount();
    g_data["fixed_steps"] = GameLoop::fixedStepCount();
    g_data["game_time"] = Time::timeAsDouble;
    g_data["real_time_s"] = realSeconds;
    g_data["scene"] = SceneManager::GetActiveScene().name;
    g_data["live_objects_max"] = g_liveMax;
    g_data["prefs_commits"] = PrefsStore::CommitCount();
    g_data["peak_rss_kb"] = PeakResidentKb();
    Frames().Write(g_data);
}

bool RunReport::Write(const std::string& target, std::string& error) {
    const std::string text = g_data.dump(2) + '\n';
    if (target == "-") {
        // A failing stream need not set errno; clearing it keeps an older error from being
        // reported as the reason.
        errno = 0;
        std::cout << text << std::flush;
        if (std::cout) return true;
        error = errno != 0 ? std::strerror(errno) : "standard output refused it";
        return false;
    }
    std::FILE* out = std::fopen(target.c_str(), "we");
    if (!out) {
        error = std::strerror(errno);
        return false;
    }
    const bool written =
        std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0;
    // Saved now because fclose, which must run even after a failed write, can overwrite errno.
    const int writeErrno = errno;
    const bool closed = std::fclose(out) == 0;
    if (written && closed) return true;
    error = std::strerror(written ? errno : writeErrno);
    return false;
}

// g_exec stays, so the next FrameStats made by Frames still counts from the same start.
void RunReport::Reset() {
    g_data = nlohmann::json::object();
    g_liveMax = 0;
    g_frames.reset();
}

}  // namespace lanehop
