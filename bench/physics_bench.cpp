// Cost of one controller move, of the runner's probe rays and of one steady fixed step against a track
// of 500, 5,000 and 50,000 boxes laid along z, with the heap allocations each call makes. The summary
// at the end divides each call's time at 50,000 boxes by its time at 500: the grid keeps it near 1.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "platform/engine/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

namespace lanehop {
namespace {

constexpr float kRowSpacing = 3.0f;
constexpr float kBlockLength = 50.0f;
constexpr float kRunnerZ = 256.5f;  // halfway between two middle-lane boxes, on every track size

void Box(const Vector3& center, const Vector3& size, bool trigger) {
    GameObject* go = GameObject::Create(trigger ? "Coin" : "Obstacle");
    go->tag = go->name;
    go->transform().SetPosition(center);
    auto& box = go->AddComponent<BoxCollider>();
    box.setSize(size);
    box.isTrigger = trigger;
}

// Ground blocks of 50 units; rows every 3 units with boxes of varied height in both outer lanes, a box
// in the middle lane every third row and a coin in it every third row.
void BuildTrack(int count) {
    World::DestroyAll();
    const float heights[] = {1.0f, 1.5f, 2.5f, 3.0f};
    int made = 0;
    float nextBlock = 0.0f;
    for (int row = 0; made < count; ++row) {
        const float z = kRowSpacing * static_cast<float>(row);
        if (z >= nextBlock) {
            Box({0, -0.5f, nextBlock + kBlockLength * 0.5f}, {8, 1, kBlockLength}, false);
            nextBlock += kBlockLength;
            ++made;
        }
        const float h = heights[row % 4];
        for (float lane : {-2.0f, 2.0f}) {
            if (made < count) Box({lane, h * 0.5f, z}, {1.5f, h, 1.5f}, false), ++made;
        }
        if (row % 3 == 0 && made < count) Box({0, 0.75f, z}, {1.5f, 1.5f, 1.5f}, false), ++made;
        if (row % 3 == 1 && made < count) Box({0, 1.0f, z}, {1, 1, 1}, true), ++made;
    }
    PhysicsWorld::Get().SyncTransforms();
}

CharacterController& MakeRunner() {
    GameObject* go = GameObject::Create("Runner");
    go->transform().SetPosition({0, 0.02f, kRunnerZ});
    auto& cc = go->AddComponent<CharacterController>();
    cc.setCenter({0, 1, 0});
    for (int i = 0; i < 10; ++i) cc.Move({0, -0.008f, 0});
    return cc;
}

double PerCall(long allocations, long calls) {
    return calls > 0 ? static_cast<double>(allocations) / static_cast<double>(calls) : 0.0;
}

void BM_Move(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BuildTrack(count);
    CharacterController& cc = MakeRunner();
    float dir = 1.0f;
    for (int i = 0; i < 100; ++i, dir = -dir) cc.Move({0, -0.008f, 0.4f * dir});
    const long before = bench::Allocations();
    long calls = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(cc.Move({0, -0.008f, 0.4f * dir}));
        dir = -dir;
        ++calls;
    }
    state.counters["allocs_per_call"] = PerCall(bench::Allocations() - before, calls);
    state.counters["boxes"] = count;
    if (!cc.isGrounded()) state.SkipWithError("the runner lost the ground");
    World::DestroyAll();
}

// The ground probe, one side probe and the projectile's look-ahead, as the game casts them.
void BM_ThreeRays(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BuildTrack(count);
    CharacterController& cc = MakeRunner();
    const Vector3 p = cc.transform().position();
    RaycastHit hit;
    int hits = 0;
    auto cast = [&] {
        hits += Physics::Raycast(p + Vector3(0, 0.5f, 0), Vec3::down, 5.0f, hit) ? 1 : 0;
        hits += Physics::Raycast(p + Vector3(0, 1, 0), Vec3::left * 2.0f, 2.0f, hit) ? 1 : 0;
        hits += Physics::Raycast(p + Vector3(0, 1, 1), Vec3::forward, 5.0f, hit) ? 1 : 0;
    };
    for (int i = 0; i < 100; ++i) cast();
    const long before = bench::Allocations();
    long calls = 0;
    for (auto _ : state) {
        cast();
        calls += 3;
    }
    const long allocations = bench::Allocations() - before;  // before the counters below allocate
    benchmark::DoNotOptimize(hits);
    state.SetItemsProcessed(calls);
    state.counters["allocs_per_ray"] = PerCall(allocations, calls);
    state.counters["boxes"] = count;
    World::DestroyAll();
}

// One runner step as the game makes it: the move, then the world's step (transform sync and triggers).
void BM_FixedStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    BuildTrack(count);
    CharacterController& cc = MakeRunner();
    PhysicsWorld& world = PhysicsWorld::Get();
    float dir = 1.0f;
    for (int i = 0; i < 100; ++i, dir = -dir) {
        cc.Move({0, -0.008f, 0.4f * dir});
        world.PhysicsStep();
    }
    const long before = bench::Allocations();
    long calls = 0;
    for (auto _ : state) {
        cc.Move({0, -0.008f, 0.4f * dir});
        world.PhysicsStep();
        dir = -dir;
        ++calls;
    }
    state.counters["allocs_per_step"] = PerCall(bench::Allocations() - before, calls);
    state.counters["boxes"] = count;
    World::DestroyAll();
}

BENCHMARK(BM_Move)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_ThreeRays)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_FixedStep)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);

// Prints the usual table, then each benchmark's time at its largest track over its smallest.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions the median stands for the size; a single run stands for itself.
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || (run.run_type != Run::RT_Iteration && !median)) continue;
            const std::string key = run.run_name.function_name + "/" + run.run_name.args;
            if (!median && medians_.count(key)) continue;
            if (median) medians_.insert(key);
            times_[run.run_name.function_name][std::stol(run.run_name.args)] = run.GetAdjustedRealTime();
        }
    }
    void PrintRatios() const {
        for (const auto& [name, bySize] : times_) {
            if (bySize.size() < 2) continue;
            const auto& [small, tSmall] = *bySize.begin();
            const auto& [large, tLarge] = *bySize.rbegin();
            std::printf("%-14s %ld/%ld boxes: time ratio %.2f\n", name.c_str(), large, small,
                        tLarge / tSmall);
        }
    }

private:
    std::map<std::string, std::map<long, double>> times_;
    std::set<std::string> medians_;
};

}  // namespace
}  // namespace lanehop

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    lanehop::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
