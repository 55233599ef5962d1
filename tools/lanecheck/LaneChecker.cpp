/*
 * Builds track templates with seeded random fillings, turns each built track into a TrackOccupancy
 * and has it judged by one LaneSearch per runner profile and start lane. Run picks the templates
 * and prints; Check builds the fillings of one template and groups them by layout key; Judge
 * searches a layout once and keeps the verdict for later templates too. PrepareWorld has to come
 * before a check, since the templates fill themselves from the catalogue, and ReleaseWorld after
 * the last one.
 */
#include "LaneChecker.h"

#include <chrono>
#include <cstdio>
#include <ostream>

#include "TrackOccupancy.h"
#include "content/ObstacleCatalogue.h"
#include "content/TrackFurnisher.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameLoop.h"
#include "platform/physics/PhysicsWorld.h"
#include "track/ObjectContainer.h"

namespace lanehop {

namespace {
std::string Fixed(float v, int digits = 1) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", digits, v);
    return buf;
}

std::string ProfileText(const LaneSearch::Profile& p) {
    return "time scale " + Fixed(p.timeScale) + ", gravity " + Fixed(p.gravity, 0);
}
}  // namespace

LaneChecker::LaneChecker(const RunnerTuning& tuning) : tuning_(tuning) {
    // Two time scales by two gravities give four profiles. searches_[i] runs under profiles_[i],
    // and Judge pairs them by index, so both lists must grow together. Each search puts an object
    // into the World, so construct the checker after RunnerTuning::FromGameScene, which clears the
    // World, and do not judge once ReleaseWorld has run.
    for (float scale : {RunnerTuning::kSlowestTimeScale, RunnerTuning::kTopTimeScale}) {
        for (float gravity : {tuning.gravity, RunnerTuning::kLandedGravity}) {
            profiles_.push_back(LaneSearch::Profile{scale, gravity});
            searches_.push_back(std::make_unique<LaneSearch>(tuning, profiles_.back()));
        }
    }
}

void LaneChecker::PrepareWorld() {
    PhysicsWorld::Install();
    // A catalogue that is already there is kept, so a repeated call does not load it twice.
    if (ObjectContainer::Static) return;
    auto& catalogue = GameObject::Create("ObjectContainer")->AddComponent<ObjectContainer>();
    ObstacleCatalogue::Load(catalogue.AllObjects);
    // The three components are the x of lanes 0, 1 and 2, not a point in space; TrackOccupancy
    // reads them back by lane index.
    catalogue.lanePositions =
        Vector3(TrackFurnisher::LaneX(0), TrackFurnisher::LaneX(1), TrackFurnisher::LaneX(2));
}

// Objects must go before the process's tables do: the engine's tables are torn down at exit in an order
// the objects cannot rely on.
void LaneChecker::ReleaseWorld() {
    World::DestroyAll();
    PhysicsWorld::Uninstall();
}

std::vector<const Prefab*> LaneChecker::TrackTemplates() {
    std::vector<const Prefab*> all;
    for (const char* folder : {"Blocks", "StartWorlds", TrackFurnisher::kBikeFolder})
        Resources::LoadAll(folder, all);
    return all;
}

bool LaneChecker::LaidTurned(const Prefab& p) {
    // rfind from position 0 can match only at the front, so "Blocks/" deeper in a path does not
    // count.
    return p.path().rfind("Blocks/", 0) == 0;
}

const std::vector<LaneChecker::Failure>& LaneChecker::Judge(const TrackOccupancy& track) {
    std::string key = track.Key();
    // Passing layouts are stored as well, with an empty list. The key holds no names, so a layout
    // met again under another template returns the obstacle names of the track that was searched
    // first.
    if (auto it = judged_.find(key); it != judged_.end()) return it->second;
    std::vector<Failure> failures;
    for (std::size_t i = 0; i < searches_.size(); ++i) {
        for (int lane = 0; lane < 3; ++lane) {
            const LaneSearch::Result r = searches_[i]->Run(track, lane);
            if (r.passed) continue;
            // The search reports world z; subtracting zStart gives the distance from the start of
            // the stretch.
            failures.push_back(
                Failure{profiles_[i], lane, r.farthest - track.zStart, track.Describe(r.farthest)});
        }
    }
    // The returned reference stays valid while more layouts are added, because std::map does not
    // move its elements.
    return judged_.emplace(std::move(key), std::move(failures)).first->second;
}

LaneChecker::TemplateReport LaneChecker::Check(const Prefab& p, int fillings, std::uint64_t seed) {
    TemplateReport report{p.path(), 0, {}};
    std::map<std::string, std::size_t> layouts;  // key -> index in report.failing, or npos when it passed
    const Quaternion turn = LaidTurned(p) ? Quat::Euler(0.0f, 180.0f, 0.0f) : Quat::identity;
    for (int i = 0; i < fillings; ++i) {
        const std::uint64_t s = seed + static_cast<std::uint64_t>(i);
        // Seeding before Instantiate makes a filling repeatable on its own: with seed 1, filling 5
        // is built from 6, the number printed if its layout fails.
        Random::InitState(s);
        GameObject* root = p.Instantiate(Vector3(0.0f), turn);
        // One frame runs the groups' starts, which fill them, and frees the blockers they thinned out.
        GameLoop::RunFrame(0.0);
        const TrackOccupancy track = TrackOccupancy::Read(*root, tuning_, LaidTurned(p));
        // The occupancy holds copies of the boxes and names, so the objects can go now. They are
        // freed before the next filling, which keeps old colliders from piling up in the World.
        Object::Destroy(root);
        World::ProcessDestroys();
        std::string key = track.Key();
        auto [it, fresh] = layouts.emplace(std::move(key), std::string::npos);
        if (fresh) {
            ++report.layouts;
            const std::vector<Failure>& failures = Judge(track);
            if (!failures.empty()) {
                // The size before push_back is the index of the new entry. An index survives the
                // vector's reallocation, where a pointer would not.
                it->second = report.failing.size();
                report.failing.push_back(LayoutReport{s, 0, failures});
            }
        }
        // This also runs for the filling that added the entry, which is why LayoutReport starts
        // with 0 fillings.
        if (it->second != std::string::npos) ++report.failing[it->second].fillings;
    }
    return report;
}

void LaneChecker::PrintRunner(std::ostream& out) const {
    // With the default speed of 10 and a 0.02 s step this is 0.4 / 0.02 = 20 units/s, or 28 per
    // real second at time scale 1.4.
    const float fwd = tuning_.StepForward() / tuning_.fixedStep;
    out << "runner: " << Fixed(fwd) << " units/s of game time ("
        << Fixed(fwd * RunnerTuning::kSlowestTimeScale) << " to " << Fixed(fwd * RunnerTuning::kTopTimeScale)
        << " per real second), lanes at " << Fixed(tuning_.lanes[0], 2) << "/" << Fixed(tuning_.lanes[1], 2)
        << "/" << Fixed(tuning_.lanes[2], 2) << " eased " << Fixed(tuning_.laneShiftSpeed, 2)
        << " a step; jump " << Fixed(tuning_.jumpSpeed) << "/s (peak "
        << Fixed(tuning_.JumpPeak(tuning_.gravity), 2) << " at gravity " << Fixed(tuning_.gravity, 0) << ", "
        << Fixed(tuning_.JumpPeak(RunnerTuning::kLandedGravity), 2) << " at "
        << Fixed(RunnerTuning::kLandedGravity, 0) << "); roll " << Fixed(tuning_.StateLength("Roll"), 2)
        << " s at capsule height " << Fixed(tuning_.downHeight, 2) << " (standing "
        << Fixed(tuning_.standingHeight, 2) << ", radius " << Fixed(tuning_.radius, 2) << ")\n";
}

int LaneChecker::Run(const Options& options, std::ostream& out) {
    const auto began = std::chrono::steady_clock::now();
    std::vector<const Prefab*> templates;
    if (options.templatePath.empty()) {
        templates = TrackTemplates();
    } else if (const Prefab* p = Resources::Load(options.templatePath)) {
        templates.push_back(p);
    } else {
        out << "lanecheck: no template " << options.templatePath << "\n";
        // Exit codes: 2 for a template that cannot be loaded, 1 when at least one layout fails, 0
        // when none does.
        return 2;
    }
    PrintRunner(out);
    int failing = 0, layouts = 0;
    for (const Prefab* p : templates) {
        const TemplateReport r = Check(*p, options.fillings, options.seed);
        layouts += r.layouts;
        // Counts layouts, not failures: one that fails under three profiles adds 1.
        failing += static_cast<int>(r.failing.size());
        out << (r.failing.empty() ? "ok   " : "FAIL ") << r.path << " (" << r.layouts << " layout"
            << (r.layouts == 1 ? "" : "s") << ")\n";
        for (const LayoutReport& l : r.failing) {
            out << "  seed " << l.firstSeed << " (" << l.fillings << " of " << options.fillings
                << " fillings build this layout):\n";
            for (const Failure& f : l.failures) {
                out << "    " << ProfileText(f.profile) << ", from lane " << f.startLane << ": stuck at d "
                    << Fixed(f.stuckAt) << "; ahead: " << f.ahead << "\n";
            }
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    out << "lanecheck: " << templates.size() << " templates x " << options.fillings << " fillings, "
        << layouts << " distinct layouts, " << profiles_.size()
        << " runner profiles x 3 start lanes: " << failing << " failing layout" << (failing == 1 ? "" : "s")
        << " (" << Fixed(static_cast<float>(seconds)) << " s)\n";
    return failing == 0 ? 0 : 1;
}

}  // namespace lanehop
