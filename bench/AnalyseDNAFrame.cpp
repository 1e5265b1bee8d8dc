// One frame of the DNA analysis while the player pours: the lab, the tube with
// its three layers, droplets falling by 2D physics, the liquid's look (the
// off-screen channel picture read back and recoloured) and the panel over it,
// drawn by the software renderer at 540 x 960 headless. A droplet leaves the
// pipette every sixth frame, as under a held colour button.
// "dna_frame_allocs" counts the memory requests of one frame with droplets in
// flight, none leaving the pipette or landing (the aim is 0);
// "dna_landing_frame_allocs" those of a frame where a droplet reaches the
// liquid and is removed; "dna_pour_frame_allocs" the average over every frame
// of the pour, droplet creation and removal included.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "cases/FXManager.h"
#include "common/AllocationCount.h"
#include "common/BenchScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "harness/StepScene.h"
#include "minigames/analyse_dna/AnalyseDNAKind.h"
#include "minigames/analyse_dna/AnalyseDNAMinigameManager.h"
#include "minigames/analyse_dna/AnalyseDNAMinigamePanel.h"
#include "minigames/analyse_dna/AnalyseDNASettings.h"
#include "minigames/analyse_dna/MetaballsRenderer.h"

namespace {

using namespace harness::StepScene;
constexpr int kFramesPerDrop = 6;

struct DNABench {
  DNABench() : screen("dna", {.pointer = true}) {
    screen.UsePhysics(0);
    screen.LoadScene([this](engine::Scene& scene) { Build(scene); });
    manager->Init(0);
    screen.DrawEveryFrame();
    Frame();
  }

  void Build(engine::Scene& scene) {
    CreateMainCamera({0.0f, 0.0f});
    engine::ui::Canvas& canvas = CreateCanvas();
    Vantor::Scene::MainScene::UI::AnalyseDNAMinigamePanel::Create(canvas.GetTransform(), screen.assets.get());
    Vantor::FXManager::Create(scene, nullptr, nullptr);
    const nlohmann::json settings = {{"recipe", {0.3, 0.55, 0.8}},
                                     {"sample", "sprites/analyse_dna/sample_cup.svg"},
                                     {"dna", "sprites/dna/dna_04.svg"},
                                     {"face", "sprites/suspects/portrait_06.svg"}};
    step = AuthoredStep<Vantor::AnalyseDNASettings>(Vantor::MiniGameType::AnalyseDNA, "AnalyseDNA", settings);
    engine::GameObject& host = engine::GameObject::Create("AnalyseDNA");
    manager = &static_cast<Vantor::AnalyseDNAMinigameManager&>(
        Vantor::AnalyseDNAKind().CreateManager()(host, step));
  }

  void Frame() {
    screen.harness.RunFrames(1);
    manager->UpdateManager();
  }

  // The next colour's droplet, once the drop rate allows it; true when one left.
  bool Drop() {
    const int before = manager->DropletsSpawned();
    manager->OnColorButtonClicked(m_colour);
    m_colour = (m_colour + 1) % 3;
    return manager->DropletsSpawned() > before;
  }

  // Back to an empty tube before it fills (about 125 drops), without counting it.
  void KeepRoom() {
    if (manager->PouredTotal() < 0.7f) return;
    manager->OnRetryButtonClicked();
    while (manager->IsEmptying()) Frame();
  }

  bench::BenchScreen screen;
  Vantor::MinigameTemplate step;
  Vantor::AnalyseDNAMinigameManager* manager = nullptr;
  int m_colour = 0;
};

void BM_AnalyseDNAFrame(benchmark::State& state) {
  DNABench bench;
  // A pour under way: droplets in the air, the lists and pictures at their size.
  for (int i = 0; i < 240; ++i) {
    if (i % kFramesPerDrop == 0) bench.Drop();
    bench.Frame();
    bench.KeepRoom();
  }
  long long flightAllocations = 0;
  long long flightFrames = 0;
  long long landingAllocations = 0;
  long long landingFrames = 0;
  long long pourAllocations = 0;
  long long frames = 0;
  double inFlight = 0.0;
  for (auto _ : state) {
    const bool dropping = frames % kFramesPerDrop == 0;
    const int flying = bench.manager->DropletsInFlight();
    const engine::ui::AllocationCounter counter;
    if (dropping) bench.Drop();
    bench.Frame();
    const auto spent = static_cast<long long>(counter.Count());
    pourAllocations += spent;
    ++frames;
    if (bench.manager->DropletsInFlight() < flying + (dropping ? 1 : 0)) {
      landingAllocations += spent;
      ++landingFrames;
    } else if (!dropping) {
      flightAllocations += spent;
      ++flightFrames;
    }
    inFlight += bench.manager->DropletsInFlight();
    state.PauseTiming();
    bench.KeepRoom();
    state.ResumeTiming();
  }
  const auto per = [](long long count, long long over) {
    return static_cast<double>(count) / static_cast<double>(std::max(1LL, over));
  };
  state.counters["dna_frame_allocs"] = per(flightAllocations, flightFrames);
  state.counters["dna_landing_frame_allocs"] = per(landingAllocations, landingFrames);
  state.counters["dna_pour_frame_allocs"] = per(pourAllocations, frames);
  state.counters["dna_droplets_in_flight"] = inFlight / static_cast<double>(std::max(1LL, frames));
  state.counters["dna_liquid_picture_px"] = static_cast<double>(
      bench.manager->Metaballs().LastPicture().Width() * bench.manager->Metaballs().LastPicture().Height());
}
BENCHMARK(BM_AnalyseDNAFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
