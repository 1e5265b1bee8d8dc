// One frame of the brush step while the player brushes: the bench, the
// object with two traces, the brush following a finger that moves every frame,
// the powder in the air and the panel over it, drawn by the software renderer
// at 540 x 960 headless. "brush_frame_allocs" counts the memory requests of
// one frame once the powder has filled the air (the aim is 0).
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
#include "engine/render/ParticleSystem.h"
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
#include "minigames/reveal_brush/RevealBrushKind.h"
#include "minigames/reveal_brush/RevealBrushMinigameManager.h"
#include "minigames/reveal_brush/RevealBrushMinigamePanel.h"
#include "minigames/reveal_brush/RevealBrushSettings.h"

namespace {
// Shared by all the operators below. Relaxed order is enough, since only the total matters and no
// other data is published through it.
std::atomic<long long> g_allocations{0};
}

// GCC sees free() on memory it thinks came from new; here it came from malloc.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  // A request counts even if malloc then fails. Zero bytes become one because new must return a
  // non-null pointer, while malloc(0) may return null and would end in the throw.
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// Replaced as well because the standard library may use this form for scratch buffers. It reports
// failure by returning null and must not throw.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}
// Forwards to the single-object form, so an array counts once.
void* operator new[](std::size_t size) { return ::operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return ::operator new(size, tag);
}
// All the delete forms end in free, to match the malloc above. A form left to the library could
// hand the memory to a different allocator.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

namespace fs = std::filesystem;
const fs::path kSourceDir = fs::path(__FILE__).parent_path().parent_path();

// Half of the 1080 x 1920 canvas reference in each direction, with a fixed step of a sixtieth of a
// second, so every run sees the same sequence of frames.
harness::HeadlessHarness::Options Window() {
  harness::HeadlessHarness::Options options;
  options.windowSize = {540, 960};
  options.fixedDeltaTime = 1.0 / 60.0;
  return options;
}

// Sets up the scene and the brush once, then lets each Step move the finger and run a frame. The
// constructor leaves the pointer pressed, and nothing here lifts it, so every Step is part of one
// long stroke.
struct BrushBench {
  BrushBench() : harness(Window()) {
    data = fs::temp_directory_path() / "casefile-bench-brush";
    fs::create_directories(data);
    harness.App().AddSystem(input, -10);
    harness.App().AddSystem(events, -5);
    tweens = std::make_unique<engine::TweenManager>(&harness.App());
    engine::ui::Text::SetDefaultFont(engine::ui::Font::LoadBundled(kSourceDir / "assets/fonts"));
    rendering = engine::RenderSystem::CreateFor(harness.App());
    assets = std::make_unique<engine::AssetManager>(kSourceDir / "assets", data);
    assets->SetRenderer(&rendering->Renderer());
    // The window is half the canvas reference size, so pictures are rasterised at half scale too.
    assets->SetRasterScale(0.5f);
    harness.Scenes().RegisterScene("Bench", [this](engine::Scene& scene) { Build(scene); });
    harness.Scenes().LoadScene("Bench");
    // Build fills in manager when the scene loads, so these frames must run before Init uses the
    // pointer.
    harness.RunFrames(2);
    manager->Init(0);
    // From here on the app's own loop draws, which is why Step needs no separate call to render.
    harness.App().AddSystem(*rendering, 1000);
    // Brushing the glass away from its traces: the light powder and the light pulses run.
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
    Vantor::Scene::MainScene::UI::RevealBrushMinigamePanel::Create(canvasObject.GetTransform(), assets.get());
    Vantor::SlideArea& surface = Vantor::SlideArea::Create(canvasObject.GetTransform());
    engine::GameObject::Create("InputManager")
        .AddComponent<Vantor::InputManager>()
        .SetSlideAreas(&surface, nullptr);
    Vantor::FXManager::Create(scene, nullptr, nullptr);
    // In this brace syntax a list made only of pairs that start with a string becomes an object,
    // and other lists become arrays. Each trace is therefore an object, its position an array of
    // two numbers, and traces an array of two objects.
    const nlohmann::json settings = {
        {"type", "Fingerprint"},
        {"object", "sprites/reveal_brush/glass.svg"},
        {"traces",
         {{{"picture", "sprites/fingerprints/fingerprint_05.svg"}, {"position", {-0.4, 0.8}}},
          {{"picture", "sprites/fingerprints/fingerprint_02.svg"}, {"position", {0.5, -1.2}}}}}};
    // The step has to be complete before CreateManager's result is called with it below.
    step.kind = Vantor::MiniGameType::RevealBrush;
    step.kindName = "RevealBrush";
    step.settings = Vantor::RevealBrushSettings::Read(
        engine::ContentReader(settings, "bench.json", "settings", kSourceDir / "assets"));
    engine::GameObject& host = engine::GameObject::Create("RevealBrush");
    // The cast is unchecked and holds because the kind above is the reveal brush. The pointer is
    // only borrowed: the bench never deletes the manager.
    manager = &static_cast<Vantor::RevealBrushMinigameManager&>(
        Vantor::RevealBrushKind().CreateManager()(host, step));
  }

  // A small circle on the glass's rim, clear of both traces.
  engine::Vec2 Finger(float angle) const {
    // Window pixels, centre (270, 200) and radius 40: angle 0 gives (310, 200), and a quarter turn
    // gives (270, 240).
    return {270.0f + 40.0f * std::cos(angle), 200.0f + 40.0f * std::sin(angle)};
  }

  void Step() {
    // 0.15 radians on a radius of 40 is 6 pixels of travel a frame, about 42 frames to a full
    // circle. The finger is never still, so each frame has brushing to do.
    m_angle += 0.15f;
    harness.PointerMove(Finger(m_angle));
    harness.RunFrames(1);
    // Called by hand after the frame has been drawn, so what it changes shows in the next Step's
    // picture.
    manager->UpdateManager();
  }

  // The systems leave the app first: as members declared after the harness they are destroyed
  // before it, and the app would be left with dangling references. The scene is unloaded while
  // assets and rendering are still alive.
  ~BrushBench() {
    harness.App().RemoveSystem(*rendering);
    harness.App().RemoveSystem(events);
    harness.App().RemoveSystem(input);
    harness.Scenes().UnloadAll();
    engine::ui::Text::SetDefaultFont(nullptr);
    std::error_code error;
    // The error_code form does not throw on a file system error; an exception leaving a destructor
    // would end the program.
    fs::remove_all(data, error);
  }

  // Declared first, so it is built before the members that need its app and destroyed after them.
  harness::HeadlessHarness harness;
  fs::path data;
  engine::Input input;
  engine::ui::EventSystem events;
  std::unique_ptr<engine::TweenManager> tweens;
  std::unique_ptr<engine::RenderSystem> rendering;
  std::unique_ptr<engine::AssetManager> assets;
  Vantor::MinigameTemplate step;
  Vantor::RevealBrushMinigameManager* manager = nullptr;
  float m_angle = 0.0f;
};

void BM_RevealBrushFrame(benchmark::State& state) {
  BrushBench bench;
  // Long enough for the powder to fill the air: the particle lists stop growing.
  for (int i = 0; i < 120; ++i) bench.Step();
  const long long before = g_allocations.load();
  for (auto _ : state) bench.Step();
  // Taken before the counters are written, because adding entries to them allocates too.
  const long long allocations = g_allocations.load() - before;
  state.counters["brush_frame_allocs"] =
      static_cast<double>(allocations) /
      static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  // Shows that powder was in the air at the end. At zero, the allocation figure would describe a
  // brush that raised none.
  state.counters["powder_particles"] = static_cast<double>(bench.manager->PowderSmall().ParticleCount());
}
BENCHMARK(BM_RevealBrushFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
