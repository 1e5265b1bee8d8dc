// One frame of the face-assembly step as the player sees it in a case: the
// first step of Harbour Night (the fingerprint assembly) in the real main
// scene, the in-case screen and the step's panel over the board, the strips
// ringed with their decoys, drawn by the software renderer at 540 x 960
// headless. "snapface_frame_ms" is the time of one frame (update and
// drawing), "snapface_frame_allocs" the memory requests of one steady frame
// (the aim is 0). bench/run prints both.
#include <benchmark/benchmark.h>

#include "app/MainSceneManager.h"
#include "cases/CaseType.h"
#include "cases/GameManager.h"
#include "cases/GamePanel.h"
#include "common/AllocationCount.h"
#include "common/BenchScreen.h"
#include "data/GameDatas.h"
#include "root/ApplicationManager.h"
#include "ui/MainSceneUIManager.h"

namespace {

struct SnapfaceScreen {
  SnapfaceScreen() : screen("snapface", {.gameTexts = true}) {
    Vantor::MainSceneManager& scene = screen.OpenMainScene(1.0, [] {
      Vantor::ApplicationManager::datas().SetLastVIPDailyGiftTime(Vantor::ApplicationManager::utcTime());
    });
    scene.UI()
        ->OpenPanel<Vantor::Scene::MainScene::UI::GamePanel>(true, false)
        .Init(1, Vantor::CaseType::NormalCase);
    Vantor::GameManager::Instance()->StartGame(1, Vantor::CaseType::NormalCase);
    // Past the entrance: the board as the player swipes it.
    screen.harness.RunSeconds(3.0);
  }

  void Frame() {
    screen.harness.RunFrames(1);
    screen.Rendering().RenderFrame();
  }

  bench::BenchScreen screen;
};

void BM_SnapfaceFrame(benchmark::State& state) {
  SnapfaceScreen screen;
  for (int i = 0; i < 60; ++i) screen.Frame();
  state.counters["snapface_frame_allocs"] = bench::AllocationsPerFrame(state, [&] { screen.Frame(); });
}
BENCHMARK(BM_SnapfaceFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
