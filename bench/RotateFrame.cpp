// One frame of the rotate step while the player turns the object: the bottle
// (a low-poly model projected on the CPU through the step's perspective
// camera, painted back to front), the print on its label as a one-sided
// textured quad, the line-of-sight and facing casts, and the panel over it,
// drawn by the software renderer at 540 x 960 headless. The finger moves every
// frame in a slow circle, so the bottle keeps turning. "rotate_frame_allocs"
// counts the memory requests of one frame (the aim is 0).
#include <benchmark/benchmark.h>

#include "cases/FXManager.h"
#include "common/AllocationCount.h"
#include "common/BenchScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "harness/StepScene.h"
#include "minigames/rotate/RotateKind.h"
#include "minigames/rotate/RotateMinigameManager.h"
#include "minigames/rotate/RotateMinigamePanel.h"
#include "minigames/rotate/RotateSettings.h"

namespace {

using namespace harness::StepScene;

struct RotateBench {
  RotateBench() : screen("rotate", {.pointer = true}) {
    screen.LoadScene([this](engine::Scene& scene) { Build(scene); });
    manager->Init(0);
    screen.DrawEveryFrame();
    // A small circle below the bottle: a gentle rocking to and fro.
    screen.PressCircling({270.0f, 700.0f}, 12.0f);
    Step();
  }

  void Build(engine::Scene& scene) {
    CreateMainCamera({0.0f, 0.0f});
    engine::ui::Canvas& canvas = CreateCanvas();
    Vantor::Scene::MainScene::UI::RotateMinigamePanel::Create(canvas.GetTransform(), screen.assets.get());
    CreateTouchSurface(canvas.GetTransform());
    Vantor::FXManager::Create(scene, nullptr, nullptr);
    // Turned so the label faces away: however the finger circles, the print
    // does not come round to the camera, and the step stays in play.
    const nlohmann::json settings = {{"evidenceType", "Fingerprint"},
                                     {"object", "rotate/bottle.json"},
                                     {"trace", "sprites/fingerprints/fingerprint_04.svg"},
                                     {"spot", "label"},
                                     {"startRotation", {0.0, 150.0, 0.0}}};
    step = AuthoredStep<Vantor::RotateSettings>(Vantor::MiniGameType::Rotate, "Rotate", settings);
    engine::GameObject& host = engine::GameObject::Create("Rotate");
    manager = &static_cast<Vantor::RotateMinigameManager&>(Vantor::RotateKind().CreateManager()(host, step));
  }

  void Step() {
    screen.CircleOneFrame();
    manager->UpdateManager();
  }

  bench::BenchScreen screen;
  Vantor::MinigameTemplate step;
  Vantor::RotateMinigameManager* manager = nullptr;
};

void BM_RotateFrame(benchmark::State& state) {
  RotateBench bench;
  // The first frames size the lists the renderers keep.
  for (int i = 0; i < 60; ++i) bench.Step();
  state.counters["rotate_frame_allocs"] = bench::AllocationsPerFrame(state, [&] { bench.Step(); });
  state.counters["triangles"] = static_cast<double>(bench.manager->ObjectRenderer().mesh.triangles.size());
  state.counters["found"] = bench.manager->Founded() ? 1.0 : 0.0;
}
BENCHMARK(BM_RotateFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
