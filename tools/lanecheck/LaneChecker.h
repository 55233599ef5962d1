// LaneChecker: builds every block and obstacle group template many times, each with its own random
// filling, and proves each distinct layout passable for the runner at the run's slowest and top
// speed, at both of its gravities, from each lane it may enter in. Layouts seen before are not
// searched again.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "LaneSearch.h"
#include "RunnerTuning.h"

namespace lanehop {

class Prefab;
class TrackOccupancy;

class LaneChecker {
public:
    struct Options {
        int fillings = 10000;
        std::uint64_t seed = 1;    // filling i is seeded with seed + i
        std::string templatePath;  // empty: every track template
    };
    struct Failure {
        LaneSearch::Profile profile;
        int startLane = 0;
        float stuckAt = 0.0f;  // distance from the start the runner got to
        std::string ahead;     // what stood there
    };
    struct LayoutReport {
        std::uint64_t firstSeed = 0;
        int fillings = 0;
        std::vector<Failure> failures;
    };
    struct TemplateReport {
        std::string path;
        int layouts = 0;
        std::vector<LayoutReport> failing;
    };

    explicit LaneChecker(const RunnerTuning& tuning);

    // Installs the physics world and the obstacle catalogue the templates fill themselves from.
    static void PrepareWorld();
    // Frees every object the check made; call it before the process ends.
    static void ReleaseWorld();
    // Block templates, the start areas and the bike road's obstacle groups.
    static std::vector<const Prefab*> TrackTemplates();
    // Blocks are turned half a turn when laid, as the run controller lays them.
    static bool LaidTurned(const Prefab& p);

    TemplateReport Check(const Prefab& p, int fillings, std::uint64_t seed);
    // The failures of one layout, searched once per distinct layout.
    const std::vector<Failure>& Judge(const TrackOccupancy& track);

    // Prints the runner's moves, every template's verdict and every failing layout; the exit code.
    int Run(const Options& options, std::ostream& out);
    void PrintRunner(std::ostream& out) const;

private:
    RunnerTuning tuning_;
    std::vector<LaneSearch::Profile> profiles_;
    std::vector<std::unique_ptr<LaneSearch>> searches_;
    std::map<std::string, std::vector<Failure>> judged_;
};

}  // namespace lanehop
