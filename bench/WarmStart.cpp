// Start-up picture cost: loading the drawings with an empty raster cache (they
// are rasterised) against a filled one (read back from disk), each with a new
// AssetManager as a new start would have. The figure is "warm_start_speedup"
// (cold time over warm time).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "engine/assets/AssetManager.h"
#include "harness/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

const fs::path kArt = fs::path(__FILE__).parent_path().parent_path() / "tests/fixtures/art";
const harness::TempFolder kScratch("casefile-bench-warm");
const fs::path kData = kScratch.Path() / "data";

// What a screen of the game asks for at 1080 x 1920: its pictures at full-screen sizes.
void LoadScreenPictures(AssetManager& assets) {
  for (const char* name : {"badge.svg", "magnifier.svg", "stripes.svg"}) {
    for (const int side : {256, 512, 768}) benchmark::DoNotOptimize(assets.LoadImage(name, side, side));
  }
}

void BM_ColdStart(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(kData);
    state.ResumeTiming();
    AssetManager assets(kArt, kData);
    LoadScreenPictures(assets);
  }
}
BENCHMARK(BM_ColdStart)->Unit(benchmark::kMillisecond);

void BM_WarmStart(benchmark::State& state) {
  fs::remove_all(kData);
  {
    AssetManager first(kArt, kData);
    LoadScreenPictures(first);
  }
  for (auto _ : state) {
    AssetManager assets(kArt, kData);
    LoadScreenPictures(assets);
    if (assets.GetStats().rasterised != 0) state.SkipWithError("warm start rasterised again");
  }
}
BENCHMARK(BM_WarmStart)->Unit(benchmark::kMillisecond);

// Both starts in turn in one run, so the ratio compares like with like; its
// counter is what bench/run prints.
void BM_StartupRatio(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  double cold = 0.0;
  double warm = 0.0;
  for (auto _ : state) {
    fs::remove_all(kData);
    const auto t0 = Clock::now();
    {
      AssetManager assets(kArt, kData);
      LoadScreenPictures(assets);
    }
    const auto t1 = Clock::now();
    {
      AssetManager assets(kArt, kData);
      LoadScreenPictures(assets);
    }
    const auto t2 = Clock::now();
    cold += std::chrono::duration<double, std::milli>(t1 - t0).count();
    warm += std::chrono::duration<double, std::milli>(t2 - t1).count();
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["cold_start_ms"] = cold / iterations;
  state.counters["warm_start_ms"] = warm / iterations;
  state.counters["warm_start_speedup"] = warm > 0.0 ? cold / warm : 0.0;
}
BENCHMARK(BM_StartupRatio)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
