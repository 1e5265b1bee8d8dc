// One frame of the brush step while the player brushes: the bench, the
// object with two traces, the brush following a finger that moves every frame,
// the powder in the air and the panel over it, drawn by the software renderer
// at 540 x 960 headless. "brush_frame_allocs" counts the memory requests of
// one frame once the powder has filled the air (the aim is 0).
#include <benchmark/benchmark.h>

#include "cases/FXManager.h"
#include "common/AllocationCount.h"
#include "common/BenchScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "harness/StepScene.h"
#include "minigames/reveal_brush/RevealBrushKind.h"
#include "minigames/reveal_brush/RevealBrushMinigameManager.h"
#include "minigames/reveal_brush/RevealBrushMinigamePanel.h"
#include "minigames/reveal_brush/RevealBrushSettings.h"

namespace {

using namespace harness::StepScene;

struct BrushBench {
  BrushBench() : screen("brush", {.pointer = true}) {
    screen.LoadScene([this](engine::Scene& scene) { Build(scene); });
    manager->Init(0);
    screen.DrawEveryFrame();
    // Brushing the glass away from its traces (a small circle on its rim): the
    // light powder and the light pulses run.
    screen.PressCircling({270.0f, 200.0f}, 40.0f);
    Step();
  }

  void Build(engine::Scene& scene) {
    CreateMainCamera({0.0f, 0.0f});
    engine::ui::Canvas& canvas = CreateCanvas();
    Vantor::Scene::MainScene::UI::RevealBrushMinigamePanel::Create(canvas.GetTransform(),
                                                                   screen.assets.get());
    CreateTouchSurface(canvas.GetTransform());
    Vantor::FXManager::Create(scene, nullptr, nullptr);
    const nlohmann::json settings = {
        {"type", "Fingerprint"},
        {"object", "sprites/reveal_brush/glass.svg"},
        {"traces",
         {{{"picture", "sprites/fingerprints/fingerprint_05.svg"}, {"position", {-0.4, 0.8}}},
          {{"picture", "sprites/fingerprints/fingerprint_02.svg"}, {"position", {0.5, -1.2}}}}}};
    step =
        AuthoredStep<Vantor::RevealBrushSettings>(Vantor::MiniGameType::RevealBrush, "RevealBrush", settings);
    engine::GameObject& host = engine::GameObject::Create("RevealBrush");
    manager = &static_cast<Vantor::RevealBrushMinigameManager&>(
        Vantor::RevealBrushKind().CreateManager()(host, step));
  }

  void Step() {
    screen.CircleOneFrame();
    manager->UpdateManager();
  }

  bench::BenchScreen screen;
  Vantor::MinigameTemplate step;
  Vantor::RevealBrushMinigameManager* manager = nullptr;
};

void BM_RevealBrushFrame(benchmark::State& state) {
  BrushBench bench;
  // Long enough for the powder to fill the air: the particle lists stop growing.
  for (int i = 0; i < 120; ++i) bench.Step();
  state.counters["brush_frame_allocs"] = bench::AllocationsPerFrame(state, [&] { bench.Step(); });
  state.counters["powder_particles"] = static_cast<double>(bench.manager->PowderSmall().ParticleCount());
}
BENCHMARK(BM_RevealBrushFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
