// RunReport: the JSON summary written at exit (--report). Hosts fill the frame figures; other
// parts add their own fields under their own names.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "app/FrameStats.h"

namespace lanehop {

class RunReport {
public:
    static nlohmann::json& Data();
    // Called at the very start of the process: the clock the start-up times are read from.
    static void MarkExec();
    // Called once per frame by the host after the frame is drawn: its seconds and what it drew.
    static void SampleFrame(double frameSeconds, const RenderStats& drawn);
    static FrameStats& Frames();
    static void Finish(double realSeconds, std::uint64_t seed);
    // Writes to a file or, for "-", standard output, and checks that every byte got there (a full disk
    // shows only when the data is flushed). False with the reason in error otherwise.
    static bool Write(const std::string& target, std::string& error);
    static void Reset();
};

}  // namespace lanehop
