// RunStats: a record of every run of this process, kept for the run report.
#pragma once

#include <string>
#include <vector>

namespace lanehop {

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
};

class RunStats {
public:
    static std::vector<RunRecord>& Runs() {
        static std::vector<RunRecord> runs;
        return runs;
    }
};

}  // namespace lanehop
