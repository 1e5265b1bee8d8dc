// What a steady frame costs once a screen is built: the memory requests of a
// main-screen-like scene (a camera, a canvas with 20 pictures and a label, the
// render and UI event systems), of the pointer raycast and of the physics
// queries, and the time of a frame over 1000 idle components against 1000
// that update.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "common/AllocationCount.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "harness/HeadlessHarness.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

const fs::path kSourceDir = fs::path(__FILE__).parent_path().parent_path();

// Memory requests per iteration of `body`, after `warmUp` runs of it.
template <typename Body>
void CountAllocations(benchmark::State& state, const char* counter, Body&& body) {
  for (int i = 0; i < 10; ++i) body();
  state.counters[counter] = bench::AllocationsPerFrame(state, body);
}

// A main screen as the game builds one: a camera behind a full canvas of pictures and a
// label, drawn by the software renderer, with the UI event system listening.
struct MainLikeScreen {
  MainLikeScreen() {
    rendering = RenderSystem::CreateFor(harness.App());
    harness.App().AddSystem(*rendering, 100);
    harness.App().AddSystem(events, -10);
    data = fs::temp_directory_path() / "casefile-bench-steady";
    assets = std::make_unique<AssetManager>(kSourceDir / "tests/fixtures/art", data);
    assets->SetRenderer(&rendering->Renderer());
    ui::Text::SetDefaultFont(ui::Font::LoadBundled(kSourceDir / "assets/fonts"));

    GameObject& eye = GameObject::Create("Main Camera");
    eye.SetTag("MainCamera");
    eye.GetTransform().SetPosition({0, 0, -10});
    eye.AddComponent<Camera>();

    GameObject& root = GameObject::Create("Canvas");
    root.AddComponent<ui::RectTransform>();
    canvas = &root.AddComponent<ui::Canvas>();
    const Sprite picture = assets->LoadSprite("badge.svg");
    for (int i = 0; i < 20; ++i) {
      auto& rect = AddRect("picture", {40.0f + (i % 5) * 200.0f, 200.0f + (i / 5) * 200.0f}, {160, 160});
      rect.GetGameObject().AddComponent<ui::Image>().SetSprite(picture);
    }
    auto& label = AddRect("label", {40, 1600}, {1000, 120}).GetGameObject().AddComponent<ui::Text>();
    label.SetText("Case 12: the missing necklace");
    label.SetFontSize(60);
  }

  ~MainLikeScreen() {
    harness.App().RemoveSystem(events);
    harness.App().RemoveSystem(*rendering);
    harness.Scenes().UnloadAll();
    ui::Text::SetDefaultFont(nullptr);
    assets.reset();
    rendering.reset();
    std::error_code error;
    fs::remove_all(data, error);
  }

  ui::RectTransform& AddRect(const char* name, Vec2 lowerLeft, Vec2 size) {
    GameObject& object = GameObject::Create(name, &canvas->GetTransform());
    auto& rect = object.AddComponent<ui::RectTransform>();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition(lowerLeft);
    rect.SetSizeDelta(size);
    return rect;
  }

  harness::HeadlessHarness harness;
  std::unique_ptr<RenderSystem> rendering;
  ui::EventSystem events;
  fs::path data;
  std::unique_ptr<AssetManager> assets;
  ui::Canvas* canvas = nullptr;
};

void BM_MainSceneFrame(benchmark::State& state) {
  MainLikeScreen screen;
  CountAllocations(state, "main_scene_frame_allocs", [&] { screen.harness.RunFrames(1); });
}
BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMillisecond);

// The pointer raycast a press, a release or a hover makes, over the same screen.
void BM_UiRaycast(benchmark::State& state) {
  MainLikeScreen screen;
  screen.harness.RunFrames(2);
  bool over = false;
  CountAllocations(state, "ui_raycast_allocs", [&] { over = screen.events.IsPointOverUI({60, 820}); });
  if (!over) state.SkipWithError("the raycast missed the pictures");
}
BENCHMARK(BM_UiRaycast);

// The 2D point query and the 3D ray cast against 50 colliders each.
void BM_PhysicsQueries(benchmark::State& state) {
  harness::HeadlessHarness harness;
  Physics2D world;
  harness.App().AddSystem(world);
  for (int i = 0; i < 50; ++i) {
    GameObject& flat = GameObject::Create("box2d");
    flat.GetTransform().SetPosition({static_cast<float>(i), 0, 0});
    flat.AddComponent<BoxCollider2D>();
    GameObject& solid = GameObject::Create("box3d");
    solid.GetTransform().SetPosition({static_cast<float>(i), 0, 5});
    solid.AddComponent<BoxCollider>();
  }
  harness.RunFrames(2);
  bool hits = true;
  CountAllocations(state, "physics_query_allocs", [&] {
    hits = Physics2D::OverlapPoint({20.1f, 0.1f}) != nullptr && hits;
    RaycastHit hit;
    hits = Physics::Raycast({20.1f, 0.1f, -10}, {0, 0, 1}, 100, hit) && hits;
  });
  harness.App().RemoveSystem(world);
  harness.Scenes().UnloadAll();
  if (!hits) state.SkipWithError("a query missed its collider");
}
BENCHMARK(BM_PhysicsQueries);

class IdleComponent : public engine::Component {};

class UpdatingComponent : public engine::Component {
 public:
  int ticks = 0;

 protected:
  void Update() override { ++ticks; }
};

// One frame over 1000 components that override no frame hook, then over 1000 that
// override Update: the idle ones should cost the frame close to nothing.
template <typename T>
void ComponentFrame(benchmark::State& state, const char* counter) {
  harness::HeadlessHarness harness;
  for (int i = 0; i < 1000; ++i) GameObject::Create("component").AddComponent<T>();
  harness.RunFrames(10);
  for (auto _ : state) harness.RunFrames(1);
  // Seconds per iteration, in nanoseconds.
  state.counters[counter] = benchmark::Counter(static_cast<double>(state.iterations()) * 1e-9,
                                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_IdleComponentsFrame(benchmark::State& state) {
  ComponentFrame<IdleComponent>(state, "idle_1000_components_frame_ns");
}
BENCHMARK(BM_IdleComponentsFrame);

void BM_UpdatingComponentsFrame(benchmark::State& state) {
  ComponentFrame<UpdatingComponent>(state, "updating_1000_components_frame_ns");
}
BENCHMARK(BM_UpdatingComponentsFrame);

}  // namespace

BENCHMARK_MAIN();
