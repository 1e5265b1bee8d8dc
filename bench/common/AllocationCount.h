#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>

#include "engine/ui/AllocationCounter.h"

// The memory requests of a bench binary, counted by the tests' allocation
// counter (its operator new replaces the global one in the benches that link it).
namespace bench {

// Runs `frame` once per benchmark iteration and gives the memory requests per frame.
template <class Frame>
double AllocationsPerFrame(benchmark::State& state, Frame frame) {
  const engine::ui::AllocationCounter counter;
  for (auto _ : state) frame();
  return static_cast<double>(counter.Count()) /
         static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}

}  // namespace bench
