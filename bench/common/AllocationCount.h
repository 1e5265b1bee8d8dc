#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>

// The memory requests of a bench binary, counted by its own operator new
// (AllocationCount.cpp replaces the global one in the benches that link it).
namespace bench {

long long Allocations();

// Runs `frame` once per benchmark iteration and gives the memory requests per frame.
template <class Frame>
double AllocationsPerFrame(benchmark::State& state, Frame frame) {
  const long long before = Allocations();
  for (auto _ : state) frame();
  const long long allocations = Allocations() - before;
  return static_cast<double>(allocations) /
         static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}

}  // namespace bench
