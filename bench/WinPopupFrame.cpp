// One frame of the win popup open over the in-case screen at 1080 x 1920 in
// the software renderer, with the shipped art, the currency bar and the
// buttons shown. The floor is the same frame
// as a finished picture: its pixels read back once and copied to the screen
// in one call, the least any renderer pays to put that frame up.
// BM_WinFrameRatio draws both in turn and reports "win_frame_ratio" (engine
// over floor), which bench/run prints.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "app/MainSceneManager.h"
#include "cases/GamePanel.h"
#include "cases/WinPopup.h"
#include "common/BenchScreen.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Texture.h"
#include "ui/MainSceneUIManager.h"

namespace {

struct WinScreen {
  WinScreen()
      : screen("win",
               {.windowSize = {1080, 1920}, .fixedDeltaTime = 0.05, .rasterScale = 1.0f, .gameTexts = true}) {
    Vantor::MainSceneManager& manager = screen.OpenMainScene(0.5);
    // The in-case screen the popup opens over at the end of a case.
    auto& panel = manager.UI()->OpenPanel<Vantor::Scene::MainScene::UI::GamePanel>(true, false);
    panel.Init(0, Vantor::CaseType::FamousCase);
    auto& popup = manager.UI()->OpenPopup<Vantor::Scene::MainScene::UI::WinPopup>();
    popup.Init(0, Vantor::CaseType::FamousCase);
    // Past the show and the count-up: the popup as the player reads it.
    screen.harness.RunSeconds(4.0);
    screen.Rendering().RenderFrame();
    picture = screen.Renderer().CreateTexture(screen.Renderer().ReadPixels());
  }

  void DrawEngine() { screen.Rendering().RenderFrame(); }
  void DrawBare() {
    engine::Renderer2D& renderer = screen.Renderer();
    renderer.Clear(engine::Color::Black());
    const engine::Rect whole{0, 0, 1080, 1920};
    renderer.DrawTexture(*picture, whole, whole);
    renderer.Present();
  }

  bench::BenchScreen screen;
  std::shared_ptr<engine::Texture> picture;
};

WinScreen& Screen() {
  static WinScreen screen;
  return screen;
}

double g_ratio = 0;

// Both frames in turn, so drift in the machine's load touches them alike.
void BM_WinFrameRatio(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  WinScreen& screen = Screen();
  Clock::duration engine{};
  Clock::duration bare{};
  for (auto _ : state) {
    const auto start = Clock::now();
    screen.DrawEngine();
    const auto middle = Clock::now();
    screen.DrawBare();
    engine += middle - start;
    bare += Clock::now() - middle;
  }
  const double frames = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  const double engineMs = std::chrono::duration<double, std::milli>(engine).count() / frames;
  const double bareMs = std::chrono::duration<double, std::milli>(bare).count() / frames;
  g_ratio = bareMs > 0 ? engineMs / bareMs : 0;
  state.counters["win_frame_ms"] = engineMs;
  state.counters["win_bare_frame_ms"] = bareMs;
  state.counters["win_frame_ratio"] = g_ratio;
}
BENCHMARK(BM_WinFrameRatio)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  if (g_ratio > 0) std::fprintf(stderr, "win_frame_ratio: %.3f\n", g_ratio);
  benchmark::Shutdown();
  return 0;
}
