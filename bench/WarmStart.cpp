// Start-up picture cost: loading the drawings with an empty raster cache (they
// are rasterised) against a filled one (read back from disk), each with a new
// AssetManager as a new start would have. Prints "warm_start_speedup: X"
// (cold time over warm time) at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "engine/assets/AssetManager.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

const fs::path kArt = fs::path(__FILE__).parent_path().parent_path() / "tests/fixtures/art";
const fs::path kData = fs::temp_directory_path() / "casefile-bench-warm";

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

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.iterations > 0) m_seconds[run.benchmark_name()] = run.real_accumulated_time / run.iterations;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  double Seconds(const std::string& name) const {
    const auto found = m_seconds.find(name);
    return found == m_seconds.end() ? 0.0 : found->second;
  }

 private:
  std::map<std::string, double> m_seconds;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double warm = reporter.Seconds("BM_WarmStart");
  if (warm > 0) std::printf("warm_start_speedup: %.2f\n", reporter.Seconds("BM_ColdStart") / warm);
  fs::remove_all(kData);
  benchmark::Shutdown();
  return 0;
}
