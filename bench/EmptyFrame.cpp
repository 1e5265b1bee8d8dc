// The cost of one headless frame over a scene of idle components: what the
// loop itself spends before any game logic.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/GameObject.h"
#include "harness/HeadlessHarness.h"

namespace {
std::atomic<long long> g_allocations{0};
}

// GCC sees free() on memory it thinks came from new; here it came from malloc.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

// Counts heap allocations, so the figure shows a steady frame makes none.
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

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
  const long long before = g_allocations.load();
  for (auto _ : state) harness.RunFrames(1);
  const long long allocations = g_allocations.load() - before;
  state.counters["frame_allocs"] =
      static_cast<double>(allocations) /
      static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  // Seconds per iteration, in microseconds.
  state.counters["empty_frame_us"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * 1e-6,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EmptyFrame);

}  // namespace

BENCHMARK_MAIN();
