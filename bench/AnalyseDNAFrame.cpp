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
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>

#include "cases/FXManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "harness/HeadlessHarness.h"
#include "minigames/analyse_dna/AnalyseDNAKind.h"
#include "minigames/analyse_dna/AnalyseDNAMinigameManager.h"
#include "minigames/analyse_dna/AnalyseDNAMinigamePanel.h"
#include "minigames/analyse_dna/AnalyseDNASettings.h"
#include "minigames/analyse_dna/MetaballsRenderer.h"

namespace {
std::atomic<long long> g_allocations{0};
}

// GCC sees free() on memory it thinks came from new; here it came from malloc.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return ::operator new(size, tag);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

namespace fs = std::filesystem;
const fs::path kSourceDir = fs::path(__FILE__).parent_path().parent_path();
constexpr int kFramesPerDrop = 6;

harness::HeadlessHarness::Options Window() {
  harness::HeadlessHarness::Options options;
  options.windowSize = {540, 960};
  options.fixedDeltaTime = 1.0 / 60.0;
  return options;
}

struct DNABench {
  DNABench() : harness(Window()) {
    data = fs::temp_directory_path() / "casefile-bench-dna";
    fs::create_directories(data);
    harness.App().AddSystem(input, -10);
    harness.App().AddSystem(events, -5);
    harness.App().AddSystem(physics, 0);
    tweens = std::make_unique<engine::TweenManager>(&harness.App());
    engine::ui::Text::SetDefaultFont(engine::ui::Font::LoadBundled(kSourceDir / "assets/fonts"));
    rendering = engine::RenderSystem::CreateFor(harness.App());
    assets = std::make_unique<engine::AssetManager>(kSourceDir / "assets", data);
    assets->SetRenderer(&rendering->Renderer());
    assets->SetRasterScale(0.5f);
    harness.Scenes().RegisterScene("Bench", [this](engine::Scene& scene) { Build(scene); });
    harness.Scenes().LoadScene("Bench");
    harness.RunFrames(2);
    manager->Init(0);
    harness.App().AddSystem(*rendering, 1000);
    Frame();
  }

  void Build(engine::Scene& scene) {
    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>().orthographicSize = 5.0f;
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -3.0f});
    engine::GameObject& canvasObject = engine::GameObject::Create("Canvas");
    canvasObject.AddComponent<engine::ui::RectTransform>();
    canvasObject.AddComponent<engine::ui::Canvas>().SetReferenceResolution({1080.0f, 1920.0f});
    Vantor::Scene::MainScene::UI::AnalyseDNAMinigamePanel::Create(canvasObject.GetTransform(), assets.get());
    Vantor::FXManager::Create(scene, nullptr, nullptr);
    const nlohmann::json settings = {{"recipe", {0.3, 0.55, 0.8}},
                                     {"sample", "sprites/analyse_dna/sample_cup.svg"},
                                     {"dna", "sprites/dna/dna_04.svg"},
                                     {"face", "sprites/suspects/portrait_06.svg"}};
    step.kind = Vantor::MiniGameType::AnalyseDNA;
    step.kindName = "AnalyseDNA";
    step.settings = Vantor::AnalyseDNASettings::Read(
        engine::ContentReader(settings, "bench.json", "settings", kSourceDir / "assets"));
    engine::GameObject& host = engine::GameObject::Create("AnalyseDNA");
    manager = &static_cast<Vantor::AnalyseDNAMinigameManager&>(
        Vantor::AnalyseDNAKind().CreateManager()(host, step));
  }

  void Frame() {
    harness.RunFrames(1);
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

  ~DNABench() {
    harness.App().RemoveSystem(*rendering);
    harness.App().RemoveSystem(physics);
    harness.App().RemoveSystem(events);
    harness.App().RemoveSystem(input);
    harness.Scenes().UnloadAll();
    engine::ui::Text::SetDefaultFont(nullptr);
    std::error_code error;
    fs::remove_all(data, error);
  }

  harness::HeadlessHarness harness;
  fs::path data;
  engine::Input input;
  engine::ui::EventSystem events;
  engine::Physics2D physics;
  std::unique_ptr<engine::TweenManager> tweens;
  std::unique_ptr<engine::RenderSystem> rendering;
  std::unique_ptr<engine::AssetManager> assets;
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
    const long long before = g_allocations.load();
    if (dropping) bench.Drop();
    bench.Frame();
    const long long spent = g_allocations.load() - before;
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
