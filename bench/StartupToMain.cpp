// Start-up of the whole game, headless, as casefile runs it: from nothing to
// the first frame on which the main screen takes a touch (the main scene is
// current, a panel is shown, no fade runs), with an empty raster cache (a
// first start) and with the cache the previous start filled (a later start).
// The clocks advance by a fixed step and the loop runs flat out, so the
// opening's minimum time on screen costs only its frames' work; its frame
// count is reported apart. Then one frame of the main screen.
//
// Figures: startup_to_main_cold_ms, startup_to_main_warm_ms, opening_frames,
// main_frame_ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <optional>

#include "app/GameLaunchOptions.h"
#include "app/GameMain.h"
#include "app/MainSceneManager.h"
#include "cases/FXManager.h"
#include "desktop/DesktopRuntime.h"
#include "desktop/LaunchOptions.h"
#include "desktop/SqlitePreferenceStore.h"
#include "engine/core/Application.h"
#include "engine/core/ISystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/i18n/Localization.h"
#include "harness/TempFolder.h"
#include "root/ApplicationManager.h"
#include "ui/AUIManager.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const harness::TempFolder kScratch("casefile-bench-startup");
constexpr int kMainFrames = 60;

// Watches the end of every frame: notes when the main screen first takes a
// touch, times the frames after it, and ends the run.
class MainScreenProbe : public engine::ISystem {
 public:
  MainScreenProbe(engine::Application& app, Clock::time_point start) : m_app(app), m_start(start) {}

  void OnEndOfFrame() override {
    const auto now = Clock::now();
    if (!m_reachedMain) {
      if (!MainScreenTakesTouches()) return;
      m_reachedMain = true;
      startupMs = std::chrono::duration<double, std::milli>(now - m_start).count();
      openingFrames = engine::Time::FrameCount();
      m_last = now;
      return;
    }
    mainFrameMs += std::chrono::duration<double, std::milli>(now - m_last).count();
    m_last = now;
    if (++m_framesTimed >= kMainFrames) {
      mainFrameMs /= kMainFrames;
      m_app.Quit();
    }
  }

  std::optional<double> startupMs;
  std::uint64_t openingFrames = 0;
  double mainFrameMs = 0.0;

 private:
  static bool MainScreenTakesTouches() {
    auto* scene = dynamic_cast<Vantor::MainSceneManager*>(Vantor::ApplicationManager::currentSceneManager());
    if (scene == nullptr || scene->UI() == nullptr || Vantor::FXManager::IsFading()) return false;
    return scene->UI()->CurrentPanel() != nullptr;
  }

  engine::Application& m_app;
  Clock::time_point m_start;
  Clock::time_point m_last;
  bool m_reachedMain = false;
  int m_framesTimed = 0;
};

struct Startup {
  double startupMs = 0.0;
  std::uint64_t openingFrames = 0;
  double mainFrameMs = 0.0;
};

// One start of the game on `data`; null figures when the main screen never came.
std::optional<Startup> StartOnce(const fs::path& data) {
  Vantor::Desktop::LaunchOptions options;
  options.headless = true;
  options.fixedDt = 1.0 / 60.0;
  options.maxFrames = 3000;
  options.seed = 1;
  options.dataDir = data;
  options.logLevel = engine::Log::Level::Warning;
  options.assetsDir = Vantor::GameLaunchOptions::DefaultAssetsDir();
  options.windowTitle = Vantor::GameLaunchOptions::kTitle;

  const auto start = Clock::now();
  Vantor::Desktop::DesktopRuntime runtime(options);
  MainScreenProbe probe(runtime.App(), start);
  runtime.App().AddSystem(probe, 10000);
  Vantor::GamePlatform platform{runtime.Preferences(), runtime.Clock(), &runtime.Reachability(),
                                runtime.DataFolder()};
  platform.audioMixer = &runtime.Mixer();
  platform.assets = &runtime.Assets();
  platform.haptics = &runtime.Haptics();
  Vantor::GameLaunchOptions game;
  game.assetsDir = runtime.AssetsDir();
  game.headless = true;
  game.seed = options.seed;
  game.lang = runtime.Texts().Language();
  Vantor::GameMain(runtime.App(), game, platform);
  runtime.App().RemoveSystem(probe);
  if (!probe.startupMs) return std::nullopt;
  return Startup{*probe.startupMs, probe.openingFrames, probe.mainFrameMs};
}

void BM_StartupToMain(benchmark::State& state) {
  const fs::path data = kScratch.Path() / "data";
  double cold = 0.0;
  double warm = 0.0;
  double frame = 0.0;
  std::uint64_t openingFrames = 0;
  for (auto _ : state) {
    fs::remove_all(data);
    const auto first = StartOnce(data);
    const auto second = StartOnce(data);
    if (!first || !second) {
      state.SkipWithError("the main screen never took a touch");
      return;
    }
    cold += first->startupMs;
    warm += second->startupMs;
    frame += second->mainFrameMs;
    openingFrames = second->openingFrames;
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["startup_to_main_cold_ms"] = cold / iterations;
  state.counters["startup_to_main_warm_ms"] = warm / iterations;
  state.counters["opening_frames"] = static_cast<double>(openingFrames);
  state.counters["main_frame_ms"] = frame / iterations;
}
BENCHMARK(BM_StartupToMain)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
