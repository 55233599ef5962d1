// RunStats: a record of every run of this process, kept for the run report.
#pragma once

#include <string>
#include <vector>

namespace lanehop {

// How a run ended, as the continue offer and the end screen saw it. end is the last of these:
// "coins_continue" or "video_continue" (the last crash was continued: the run was left running),
// "no_continue" (the end screen came after a crash: clock, close, too few coins, or no offer),
// "gave_up" (the end screen came from the paused page); empty when nothing ended yet.
struct RunEnding {
    std::string end;
    int continues = 0;      // continues granted, by coins or a video
    bool new_best = false;  // the end screen saved a new best distance
    int coins_banked = 0;   // the run's coins the end screen put into the balance
};

struct RunRecord {
    int chapter = 0;
    double game_time = 0.0;  // game time from the run's start to its end (or the exit)
    float z = 0.0f;          // how far along the track the runner got
    int distance = 0;        // the score distance the HUD showed last
    int blocks_created = 0;
    int blocks_retired = 0;
    int jumps = 0;
    int rolls = 0;
    int lane_changes = 0;
    int coins = 0;   // collected in the run
    int deaths = 0;  // crashes and fatal stumbles
    // Pickups taken, by kind.
    int magnets = 0;
    int multipliers = 0;
    int projectile_refills = 0;
    int jump_shoes = 0;
    int jet_packs = 0;
    int barrels_broken = 0;  // barrels and pots, by the runner or a projectile
    int projectiles_thrown = 0;
    std::string cause_of_death;  // the crashed object's template name, "barrels", or empty
    // The run's ending (see RunEnding) and the stored best distance once it was over.
    std::string end;
    int continues = 0;
    float best_distance = 0.0f;
    bool new_best = false;
    int coins_banked = 0;
};

class RunStats {
public:
    static std::vector<RunRecord>& Runs() {
        static std::vector<RunRecord> runs;
        return runs;
    }
};

}  // namespace lanehop
