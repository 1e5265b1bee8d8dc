/*
 * Builds a headless game session for benchmarks and tears it down again. The constructor sets up
 * the harness, fonts, renderer and asset manager, after which a bench loads one scene and steps
 * frames through the harness. Physics and drawing are app systems switched on by separate calls,
 * and flags remember them so that the destructor removes just what was added.
 */
#include "BenchScreen.h"

#include <cmath>

#include "app/GameScenes.h"
#include "app/MainSceneManager.h"
#include "engine/i18n/NumberCulture.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "minigames/common/MinigameKindList.h"
#include "root/ApplicationManager.h"
#include "ui/GameFonts.h"
#include "ui/MainSceneUIManager.h"

namespace bench {

namespace fs = std::filesystem;

namespace {

harness::HeadlessHarness::Options Window(const BenchScreen::Options& options) {
  harness::HeadlessHarness::Options window;
  window.windowSize = options.windowSize;
  window.fixedDeltaTime = options.fixedDeltaTime;
  return window;
}

}  // namespace

fs::path BenchScreen::Assets() { return CASEFILE_ASSETS_DIR; }

// The harness is declared before m_options, so it is initialised from the parameter, not the
// member. The data folder depends on the name alone: two screens alive with the same name would
// share it, and the first one destroyed would delete it.
BenchScreen::BenchScreen(const std::string& name, Options options)
    : harness(Window(options)),
      m_options(options),
      m_data(fs::temp_directory_path() / ("casefile-bench-" + name)) {
  fs::create_directories(m_data);
  if (m_options.pointer) {
    harness.App().AddSystem(m_input, -10);
    harness.App().AddSystem(m_events, -5);
  }
  m_tweens = std::make_unique<engine::TweenManager>(&harness.App());
  engine::ui::Text::SetDefaultFont(engine::ui::Font::LoadBundled(Assets() / "fonts"));
  if (m_options.gameTexts) {
    Vantor::UI::GameFonts::LoadDisplay(Assets() / "fonts");
    m_texts = std::make_unique<engine::Localization>(Assets() / "i18n", "en",
                                                     engine::NumberCulture::ForLanguage("en"));
  }
  m_rendering = engine::RenderSystem::CreateFor(harness.App());
  assets = std::make_unique<engine::AssetManager>(Assets(), m_data);
  assets->SetRenderer(&m_rendering->Renderer());
  assets->SetRasterScale(m_options.rasterScale);
}

// Members declared after the harness are destroyed before it, so systems must leave the app here,
// while both still exist. Scenes unload while the assets and tweens their objects may use are
// still alive.
BenchScreen::~BenchScreen() {
  if (m_drawing) harness.App().RemoveSystem(*m_rendering);
  if (m_physicsOn) harness.App().RemoveSystem(m_physics);
  if (m_options.pointer) {
    harness.App().RemoveSystem(m_events);
    harness.App().RemoveSystem(m_input);
  }
  harness.Scenes().UnloadAll();
  if (m_options.gameTexts) Vantor::UI::GameFonts::Reset();
  engine::ui::Text::SetDefaultFont(nullptr);
  std::error_code error;
  // The error_code overload keeps a failed delete from throwing out of the destructor.
  fs::remove_all(m_data, error);
}

// Call at most once, as the destructor removes the system a single time.
void BenchScreen::UsePhysics(int order) {
  harness.App().AddSystem(m_physics, order);
  m_physicsOn = true;
}

void BenchScreen::LoadScene(std::function<void(engine::Scene&)> build) {
  harness.Scenes().RegisterScene("Bench", std::move(build));
  harness.Scenes().LoadScene("Bench");
  harness.RunFrames(2);
}

Vantor::MainSceneManager& BenchScreen::OpenMainScene(double seconds,
                                                     const std::function<void()>& beforeMain) {
  m_content = Vantor::GameContent::Load(Assets(), Vantor::ContentKinds(Vantor::AllMinigameKinds()));
  m_content.config.application.enableAds = false;
  // The services point into this object, and the InitScene builder reads them when it runs, so
  // they are filled before that scene loads.
  m_services.content = &m_content;
  m_services.preferences = &m_preferences;
  m_services.clock = &harness.Clock();
  m_services.dataFolder = m_data;
  harness.Scenes().RegisterScene("InitScene", [this](engine::Scene& scene) {
    scene.CreateObject("ApplicationManager").AddComponent<Vantor::ApplicationManager>(m_services);
  });
  harness.Scenes().RegisterScene(
      "MainScene", [this](engine::Scene& scene) { Vantor::GameScenes::BuildMainScene(scene, assets.get()); });
  harness.Scenes().LoadScene("InitScene");
  harness.RunFrames(2);
  if (beforeMain) beforeMain();
  harness.Scenes().LoadSceneAsync("MainScene");
  // The time must cover the asynchronous load, because the manager is looked up straight
  // afterwards.
  harness.RunSeconds(seconds);
  return *dynamic_cast<Vantor::MainSceneManager*>(Vantor::ApplicationManager::currentSceneManager());
}

void BenchScreen::PressCircling(engine::Vec2 centre, float radius) {
  m_circleCentre = centre;
  m_circleRadius = radius;
  m_circleAngle = 0.0f;
  harness.PointerDown({centre.x + radius, centre.y});
}

void BenchScreen::CircleOneFrame() {
  // A full turn takes about 42 calls. With centre (270, 480) and radius 100, the press is at (370,
  // 480) and the first move goes to about (368.9, 494.9).
  m_circleAngle += 0.15f;
  harness.PointerMove({m_circleCentre.x + m_circleRadius * std::cos(m_circleAngle),
                       m_circleCentre.y + m_circleRadius * std::sin(m_circleAngle)});
  harness.RunFrames(1);
}

void BenchScreen::DrawEveryFrame() {
  harness.App().AddSystem(*m_rendering, 1000);
  m_drawing = true;
}

}  // namespace bench
