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
#include <filesystem>
#include <memory>

#include "app/GameScenes.h"
#include "app/MainSceneManager.h"
#include "cases/GamePanel.h"
#include "cases/WinPopup.h"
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
#include "ui/GameFonts.h"
#include "ui/MainSceneUIManager.h"

namespace {

namespace fs = std::filesystem;
const fs::path kSourceDir = fs::path(__FILE__).parent_path().parent_path();

harness::HeadlessHarness::Options Window() {
  harness::HeadlessHarness::Options options;
  options.windowSize = {1080, 1920};
  options.fixedDeltaTime = 0.05;
  return options;
}

struct WinScreen {
  WinScreen() : harness(Window()) {
    data = fs::temp_directory_path() / "casefile-bench-win";
    fs::create_directories(data);
    tweens = std::make_unique<engine::TweenManager>(&harness.App());
    engine::ui::Text::SetDefaultFont(engine::ui::Font::LoadBundled(kSourceDir / "assets/fonts"));
    Vantor::UI::GameFonts::LoadDisplay(kSourceDir / "assets/fonts");
    texts = std::make_unique<engine::Localization>(kSourceDir / "assets/i18n", "en",
                                                   engine::NumberCulture::ForLanguage("en"));
    system = engine::RenderSystem::CreateFor(harness.App());
    assets = std::make_unique<engine::AssetManager>(kSourceDir / "assets", data);
    assets->SetRenderer(&system->Renderer());
    assets->SetRasterScale(1.0f);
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
    harness.Scenes().LoadSceneAsync("MainScene");
    harness.RunSeconds(0.5);
    auto* manager =
        dynamic_cast<Vantor::MainSceneManager*>(Vantor::ApplicationManager::currentSceneManager());
    // The in-case screen the popup opens over at the end of a case.
    auto& panel = manager->UI()->OpenPanel<Vantor::Scene::MainScene::UI::GamePanel>(true, false);
    panel.Init(0, Vantor::CaseType::FamousCase);
    auto& popup = manager->UI()->OpenPopup<Vantor::Scene::MainScene::UI::WinPopup>();
    popup.Init(0, Vantor::CaseType::FamousCase);
    // Past the show and the count-up: the popup as the player reads it.
    harness.RunSeconds(4.0);
    system->RenderFrame();
    picture = system->Renderer().CreateTexture(system->Renderer().ReadPixels());
  }

  void DrawEngine() { system->RenderFrame(); }
  void DrawBare() {
    engine::Renderer2D& renderer = system->Renderer();
    renderer.Clear(engine::Color::Black());
    const engine::Rect whole{0, 0, 1080, 1920};
    renderer.DrawTexture(*picture, whole, whole);
    renderer.Present();
  }

  ~WinScreen() {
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
