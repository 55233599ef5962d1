// One headless frame with 5,000 active objects that each carry an empty Update and FixedUpdate.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameLoop.h"

namespace lanehop {
namespace {

class Idle : public Component {
public:
    void Update() override { benchmark::DoNotOptimize(this); }
    void FixedUpdate() override { benchmark::DoNotOptimize(this); }
};

void BM_HeadlessFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    World::DestroyAll();
    for (int i = 0; i < count; ++i) {
        GameObject* go = GameObject::Create("Idle");
        go->transform().SetPosition(Vector3(0.0f, 0.0f, static_cast<float>(i)));
        go->AddComponent<Idle>();
    }
    // Warm up: Start calls and the first growth of the loop's scratch lists.
    for (int i = 0; i < 10; ++i) GameLoop::RunFrame(1.0 / 30.0);
    const long before = bench::Allocations();
    long frames = 0;
    for (auto _ : state) {
        GameLoop::RunFrame(1.0 / 30.0);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(bench::Allocations() - before) / static_cast<double>(frames) : 0.0;
    state.counters["objects"] = count;
    World::DestroyAll();
}
BENCHMARK(BM_HeadlessFrame)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lanehop

BENCHMARK_MAIN();
