// One frame of the police station's screen at its maximum level (24 parts,
// six rooms) in the real main scene: the street and its parallax layers, the
// rooms' bubbles filling with the hour, the countdown ticking, the screen's
// card over it, drawn by the software renderer at 540 x 960 headless. The
// game's clock moves with the frames, so the countdown and the rings change
// as a player sees them. "station_frame_ms" is the time of one frame (update
// and drawing), "station_frame_allocs" the memory requests of one steady
// frame (the aim is 0). bench/run prints both. What is left comes from the
// countdown: once a second its new text is laid out and its letters drawn
// into a new picture; the frames in between ask for nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/MainSceneManager.h"
#include "common/AllocationCount.h"
#include "common/BenchScreen.h"
#include "data/GameDatas.h"
#include "root/ApplicationManager.h"
#include "station/PoliceStationPanel.h"
#include "ui/MainSceneUIManager.h"

namespace {

struct StationScreen {
  StationScreen() : screen("station", {.gameTexts = true}) {
    Vantor::MainSceneManager& scene = screen.OpenMainScene(1.0, [] {
      Vantor::GameDatas& datas = Vantor::ApplicationManager::datas();
      // Today's gift taken, so its popup stays out of the picture; the station
      // complete, its hour a quarter gone.
      datas.SetLastVIPDailyGiftTime(Vantor::ApplicationManager::utcTime());
      datas.SetPoliceStationLevel(24);
      datas.SetCoins(1'000'000);
      datas.SetNextCollectTime(Vantor::ApplicationManager::utcTime() + 2700);
    });
    scene.UI()->OpenPanel<Vantor::Scene::MainScene::UI::PoliceStationPanel>(true);
    // Past the fade and the camera's arrival: the street as the player looks at it.
    screen.harness.RunSeconds(2.0);
  }

  void Frame() {
    screen.harness.Clock().AdvanceMs(17);
    screen.harness.RunFrames(1);
    screen.Rendering().RenderFrame();
  }

  bench::BenchScreen screen;
};

void BM_StationFrame(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  StationScreen screen;
  // A few seconds first, so every text and ring has changed once.
  for (int i = 0; i < 240; ++i) screen.Frame();
  const auto start = Clock::now();
  const double allocations = bench::AllocationsPerFrame(state, [&] { screen.Frame(); });
  const auto spent = Clock::now() - start;
  const double frames = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  state.counters["station_frame_ms"] = std::chrono::duration<double, std::milli>(spent).count() / frames;
  state.counters["station_frame_allocs"] = allocations;
}
BENCHMARK(BM_StationFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
