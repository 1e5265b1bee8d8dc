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
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>

#include "app/GameScenes.h"
#include "app/MainSceneManager.h"
#include "content/GameContent.h"
#include "data/GameDatas.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "fakes/InMemoryPreferenceStore.h"
#include "harness/HeadlessHarness.h"
#include "minigames/common/MinigameKindList.h"
#include "root/ApplicationManager.h"
#include "station/PoliceStationPanel.h"
#include "ui/GameFonts.h"
#include "ui/MainSceneUIManager.h"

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

struct StationScreen {
  StationScreen() : harness(Window()) {
    data = fs::temp_directory_path() / "casefile-bench-station";
    fs::create_directories(data);
    tweens = std::make_unique<engine::TweenManager>(&harness.App());
    engine::ui::Text::SetDefaultFont(engine::ui::Font::LoadBundled(kSourceDir / "assets/fonts"));
    Vantor::UI::GameFonts::LoadDisplay(kSourceDir / "assets/fonts");
    texts = std::make_unique<engine::Localization>(kSourceDir / "assets/i18n", "en",
                                                   engine::NumberCulture::ForLanguage("en"));
    system = engine::RenderSystem::CreateFor(harness.App());
    assets = std::make_unique<engine::AssetManager>(kSourceDir / "assets", data);
    assets->SetRenderer(&system->Renderer());
    assets->SetRasterScale(0.5f);
    content =
        Vantor::GameContent::Load(kSourceDir / "assets", Vantor::ContentKinds(Vantor::AllMinigameKinds()));
    content.config.application.enableAds = false;
    services.content = &content;
    services.preferences = &preferences;
    services.clock = &harness.Clock();
    services.dataFolder = data;
    harness.Scenes().RegisterScene("InitScene", [this](engine::Scene& scene) {
      scene.CreateObject("ApplicationManager").AddComponent<Vantor::ApplicationManager>(services);
    });
    harness.Scenes().RegisterScene("MainScene", [this](engine::Scene& scene) {
      Vantor::GameScenes::BuildMainScene(scene, assets.get());
    });
    harness.Scenes().LoadScene("InitScene");
    harness.RunFrames(2);
    Vantor::GameDatas& datas = Vantor::ApplicationManager::datas();
    // Today's gift taken, so its popup stays out of the picture; the station
    // complete, its hour a quarter gone.
    datas.SetLastVIPDailyGiftTime(Vantor::ApplicationManager::utcTime());
    datas.SetPoliceStationLevel(24);
    datas.SetCoins(1'000'000);
    datas.SetNextCollectTime(Vantor::ApplicationManager::utcTime() + 2700);
    harness.Scenes().LoadSceneAsync("MainScene");
    harness.RunSeconds(1.0);
    auto* scene = dynamic_cast<Vantor::MainSceneManager*>(Vantor::ApplicationManager::currentSceneManager());
    scene->UI()->OpenPanel<Vantor::Scene::MainScene::UI::PoliceStationPanel>(true);
    // Past the fade and the camera's arrival: the street as the player looks at it.
    harness.RunSeconds(2.0);
  }

  void Frame() {
    harness.Clock().AdvanceMs(17);
    harness.RunFrames(1);
    system->RenderFrame();
  }

  ~StationScreen() {
    harness.Scenes().UnloadAll();
    Vantor::UI::GameFonts::Reset();
    engine::ui::Text::SetDefaultFont(nullptr);
    std::error_code error;
    fs::remove_all(data, error);
  }

  harness::HeadlessHarness harness;
  fs::path data;
  std::unique_ptr<engine::TweenManager> tweens;
  std::unique_ptr<engine::Localization> texts;
  std::unique_ptr<engine::RenderSystem> system;
  std::unique_ptr<engine::AssetManager> assets;
  fakes::InMemoryPreferenceStore preferences;
  Vantor::GameContent content;
  Vantor::ApplicationServices services;
};

void BM_StationFrame(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  StationScreen screen;
  // A few seconds first, so every text and ring has changed once.
  for (int i = 0; i < 240; ++i) screen.Frame();
  const long long before = g_allocations.load();
  const auto start = Clock::now();
  for (auto _ : state) screen.Frame();
  const auto spent = Clock::now() - start;
  const double frames = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
  state.counters["station_frame_ms"] = std::chrono::duration<double, std::milli>(spent).count() / frames;
  state.counters["station_frame_allocs"] = static_cast<double>(g_allocations.load() - before) / frames;
}
BENCHMARK(BM_StationFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
