// RunStats: a record of every run of this process, kept for the run report.
#pragma once

#include <vector>

namespace lanehop {

struct RunRecord {
    int chapter = 0;
    double game_time = 0.0;  // game time from the run's start to its end (or the exit)
    float z = 0.0f;          // how far along the track the runner got
    int blocks_created = 0;
    int blocks_retired = 0;
    int jumps = 0;
    int rolls = 0;
    int lane_changes = 0;
};

class RunStats {
public:
    static std::vector<RunRecord>& Runs() {
        static std::vector<RunRecord> runs;
        return runs;
    }
};

}  // namespace lanehop
