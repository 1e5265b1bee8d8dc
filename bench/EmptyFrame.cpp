// The cost of one headless frame over a scene of idle components: what the
// loop itself spends before any game logic.

#include <benchmark/benchmark.h>

#include "common/AllocationCount.h"
#include "engine/core/GameObject.h"
#include "harness/HeadlessHarness.h"

namespace {

class Idle : public engine::Component {
 protected:
  void Update() override {}
  void LateUpdate() override {}
};

void BM_EmptyFrame(benchmark::State& state) {
  harness::HeadlessHarness harness;
  for (int i = 0; i < 1000; ++i) engine::GameObject::Create("idle").AddComponent<Idle>();
  harness.RunFrames(10);  // past the first frames' Start calls and warm-up
  // Counts heap allocations, so the figure shows a steady frame makes none.
  state.counters["frame_allocs"] = bench::AllocationsPerFrame(state, [&] { harness.RunFrames(1); });
  // Seconds per iteration, in microseconds.
  state.counters["empty_frame_us"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EmptyFrame);

}  // namespace

BENCHMARK_MAIN();
