// One frame of the rotate step while the player turns the object: the bottle
// (a low-poly model projected on the CPU through the step's perspective
// camera, painted back to front), the print on its label as a one-sided
// textured quad, the line-of-sight and facing casts, and the panel over it,
// drawn by the software renderer at 540 x 960 headless. The finger moves every
// frame in a slow circle, so the bottle keeps turning. "rotate_frame_allocs"
// counts the memory requests of one frame (the aim is 0).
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
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "harness/HeadlessHarness.h"
#include "input/InputManager.h"
#include "input/SlideArea.h"
#include "minigames/rotate/RotateKind.h"
#include "minigames/rotate/RotateMinigameManager.h"
#include "minigames/rotate/RotateMinigamePanel.h"
#include "minigames/rotate/RotateSettings.h"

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

harness::HeadlessHarness::Options Window() {
  harness::HeadlessHarness::Options options;
  options.windowSize = {540, 960};
  options.fixedDeltaTime = 1.0 / 60.0;
  return options;
}

struct RotateBench {
  RotateBench() : harness(Window()) {
    data = fs::temp_directory_path() / "casefile-bench-rotate";
    fs::create_directories(data);
    harness.App().AddSystem(input, -10);
    harness.App().AddSystem(events, -5);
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
    harness.PointerDown(Finger(0.0f));
    Step();
  }

  void Build(engine::Scene& scene) {
    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>().orthographicSize = 5.0f;
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -3.0f});
    engine::GameObject& canvasObject = engine::GameObject::Create("Canvas");
    canvasObject.AddComponent<engine::ui::RectTransform>();
    canvasObject.AddComponent<engine::ui::Canvas>().SetReferenceResolution({1080.0f, 1920.0f});
    Vantor::Scene::MainScene::UI::RotateMinigamePanel::Create(canvasObject.GetTransform(), assets.get());
    Vantor::SlideArea& surface = Vantor::SlideArea::Create(canvasObject.GetTransform());
    engine::GameObject::Create("InputManager")
        .AddComponent<Vantor::InputManager>()
        .SetSlideAreas(&surface, nullptr);
    Vantor::FXManager::Create(scene, nullptr, nullptr);
    // Turned so the label faces away: however the finger circles, the print
    // does not come round to the camera, and the step stays in play.
    const nlohmann::json settings = {{"evidenceType", "Fingerprint"},
                                     {"object", "rotate/bottle.json"},
                                     {"trace", "sprites/fingerprints/fingerprint_04.svg"},
                                     {"spot", "label"},
                                     {"startRotation", {0.0, 150.0, 0.0}}};
    step.kind = Vantor::MiniGameType::Rotate;
    step.kindName = "Rotate";
    step.settings = Vantor::RotateSettings::Read(
        engine::ContentReader(settings, "bench.json", "settings", kSourceDir / "assets"));
    engine::GameObject& host = engine::GameObject::Create("Rotate");
    manager = &static_cast<Vantor::RotateMinigameManager&>(Vantor::RotateKind().CreateManager()(host, step));
  }

  // A small circle below the bottle: a gentle rocking to and fro.
  engine::Vec2 Finger(float angle) const {
    return {270.0f + 12.0f * std::cos(angle), 700.0f + 12.0f * std::sin(angle)};
  }

  void Step() {
    m_angle += 0.15f;
    harness.PointerMove(Finger(m_angle));
    harness.RunFrames(1);
    manager->UpdateManager();
  }

  ~RotateBench() {
    harness.App().RemoveSystem(*rendering);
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
  std::unique_ptr<engine::TweenManager> tweens;
  std::unique_ptr<engine::RenderSystem> rendering;
  std::unique_ptr<engine::AssetManager> assets;
  Vantor::MinigameTemplate step;
  Vantor::RotateMinigameManager* manager = nullptr;
  float m_angle = 0.0f;
};

void BM_RotateFrame(benchmark::State& state) {
  RotateBench bench;
  // The first frames size the lists the renderers keep.
  for (int i = 0; i < 60; ++i) bench.Step();
  const long long before = g_allocations.load();
  for (auto _ : state) bench.Step();
  const long long allocations = g_allocations.load() - before;
  state.counters["rotate_frame_allocs"] =
      static_cast<double>(allocations) /
      static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  state.counters["triangles"] = static_cast<double>(bench.manager->ObjectRenderer().mesh.triangles.size());
  state.counters["found"] = bench.manager->Founded() ? 1.0 : 0.0;
}
BENCHMARK(BM_RotateFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
