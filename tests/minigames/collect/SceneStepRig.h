#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "../snapface/HarnessTouch.h"
#include "app/RootRig.h"
#include "cases/AMinigameManager.h"
#include "cases/FXManager.h"
#include "cases/Level.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/NumberCulture.h"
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
#include "fakes/RecordingHaptics.h"
#include "input/InputManager.h"
#include "input/SlideArea.h"
#include "minigames/common/MinigameKind.h"
#include "ui/GameFonts.h"

namespace scenesteptest {

// A step of a kind whose scene lives in the world (Collect, Puzzle) on the
// real root, with the main scene's parts it needs: a camera at the step's
// place, a canvas with the touch surface and the kind's panel, pointer
// routing, 2D physics, tweens and, for screenshots, the software renderer.
class SceneStepRig : public apptest::RootRig {
 protected:
  static harness::HeadlessHarness::Options Screen(int width, int height) {
    harness::HeadlessHarness::Options options;
    options.windowSize = {width, height};
    return options;
  }

  SceneStepRig() : RootRig(Screen(540, 960)) {}

  void SetUp() override {
    RootRig::SetUp();
    services.haptics = &motor;
    texts = std::make_unique<engine::Localization>(CASEFILE_ASSETS_DIR "/i18n", "en",
                                                   engine::NumberCulture::ForLanguage("en"));
    Vantor::Level::minigameFinished = false;
    Vantor::Level::minigameSkipped = false;
    harness.App().AddSystem(input, -10);
    harness.App().AddSystem(events, -5);
    tweens = std::make_unique<engine::TweenManager>(&harness.App());
    finished = Vantor::AMinigameManager::onFinishedDelay.Subscribe([this](bool win) {
      finishedWin = win;
      finishedAtFrame = frame;
    });
  }

  void TearDown() override {
    harness.App().RemoveSystem(events);
    harness.App().RemoveSystem(input);
    RootRig::TearDown();
    texts.reset();
    Vantor::UI::GameFonts::Reset();
    engine::ui::Text::SetDefaultFont(nullptr);
  }

  // Pictures drawn for real (for screenshots); without it the scene runs on
  // picture names only.
  void WithPictures() {
    engine::ui::Text::SetDefaultFont(engine::ui::Font::LoadBundled(CASEFILE_ASSETS_DIR "/fonts"));
    Vantor::UI::GameFonts::LoadDisplay(CASEFILE_ASSETS_DIR "/fonts");
    rendering = engine::RenderSystem::CreateFor(harness.App());
    assets = std::make_unique<engine::AssetManager>(CASEFILE_ASSETS_DIR, folder);
    assets->SetRenderer(&rendering->Renderer());
    assets->SetRasterScale(static_cast<float>(rendering->Renderer().ScreenHeight()) / 1920.0f);
  }

  // The root, a camera at `place`, and a canvas holding the touch surface;
  // `makePanel` builds the kind's panel on the canvas.
  template <class MakePanel>
  void StartScene(engine::Vec2 place, MakePanel makePanel) {
    StartRoot();
    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>().orthographicSize = 5.0f;
    cameraObject.GetTransform().SetPosition({place.x, place.y, -3.0f});
    engine::GameObject& canvasObject = engine::GameObject::Create("Canvas");
    canvasObject.AddComponent<engine::ui::RectTransform>();
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    canvas.SetReferenceResolution({1080.0f, 1920.0f});
    canvasRoot = &canvasObject.GetTransform();
    makePanel(canvasObject.GetTransform());
    Vantor::SlideArea& surface = Vantor::SlideArea::Create(canvasObject.GetTransform());
    engine::GameObject::Create("InputManager")
        .AddComponent<Vantor::InputManager>()
        .SetSlideAreas(&surface, nullptr);
  }

  // The step made by the kind's own factory and started as the case runner starts it.
  Vantor::AMinigameManager& StartStep(const Vantor::MinigameKind& kind, Vantor::MiniGameType type,
                                      const char* name, const nlohmann::json& settings, engine::Vec2 place) {
    step.kind = type;
    step.kindName = name;
    step.position = {place.x, place.y, 0.0f};
    step.settings = kind.ReadSettings(
        engine::ContentReader(settings, "cases/test.json", "settings", CASEFILE_ASSETS_DIR));
    engine::GameObject& host = engine::GameObject::Create(name);
    stepManager = &kind.CreateManager()(host, step);
    stepManager->Init(0);
    Frames(1);
    return *stepManager;
  }

  // Frames with the step ticked as the case runner ticks it.
  void Run(int count) {
    for (int i = 0; i < count; ++i) {
      touch.Tick();
      Frames(1);
      ++frame;
      stepManager->UpdateManager();
    }
  }
  void RunSeconds(float seconds) { Run(static_cast<int>(seconds * 60.0f + 0.5f)); }
  void Settle() {
    while (touch.Busy()) Run(1);
    Run(2);
  }
  engine::Vec2 ScreenOf(engine::Vec3 world) const { return touch.ScreenPointOfWorld(world); }

  bool SaveScreenshot(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::current_path() / "scene-step-shots";
    std::filesystem::create_directories(dir);
    harness.App().AddSystem(*rendering, 1000);
    Frames(1);
    harness.App().RemoveSystem(*rendering);
    return rendering->Renderer().SavePng((dir / (name + ".png")).string());
  }

  int Pulses(platform::HapticImpact impact) const {
    return static_cast<int>(std::count(motor.pulses.begin(), motor.pulses.end(), impact));
  }

  fakes::RecordingHaptics motor;
  std::unique_ptr<engine::Localization> texts;
  engine::Input input;
  engine::ui::EventSystem events;
  engine::Physics2D physics;
  std::unique_ptr<engine::TweenManager> tweens;
  std::unique_ptr<engine::RenderSystem> rendering;
  std::unique_ptr<engine::AssetManager> assets;
  snapfacetest::HarnessTouch touch{harness};
  Vantor::MinigameTemplate step;
  Vantor::AMinigameManager* stepManager = nullptr;
  engine::Transform* canvasRoot = nullptr;
  Vantor::Utils::Event<bool>::Subscription finished;
  std::optional<bool> finishedWin;
  int finishedAtFrame = -1;
  int frame = 0;
};

}  // namespace scenesteptest
