#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/RootRig.h"
#include "cases/AMinigameManager.h"
#include "cases/FXManager.h"
#include "cases/Level.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/NumberCulture.h"
#include "engine/input/Input.h"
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
#include "minigames/draw_body/DrawBodyAutoplay.h"
#include "minigames/draw_body/DrawBodyKind.h"
#include "minigames/draw_body/DrawBodySettings.h"
#include "minigames/draw_body/DrawMinigameManager.h"
#include "minigames/draw_body/DrawMinigamePanel.h"
#include "minigames/snapface/HarnessTouch.h"
#include "ui/GameFonts.h"

namespace drawtest {

using Vantor::DrawMinigameManager;
using Vantor::Scene::MainScene::UI::DrawMinigamePanel;

// A chalk step on the real root with the main scene's parts it needs: a
// camera at the step's place, a canvas with the touch surface and the panel,
// the effects director (its haptic pacing on a recording motor), tweens, the
// content folder (the step's clips) and, for screenshots, the software
// renderer and its pictures.
class DrawBodyRig : public apptest::RootRig {
 protected:
  static harness::HeadlessHarness::Options Screen(int width, int height) {
    harness::HeadlessHarness::Options options;
    options.windowSize = {width, height};
    return options;
  }

  DrawBodyRig() : RootRig(Screen(540, 960)) {}

  void SetUp() override {
    RootRig::SetUp();
    texts = std::make_unique<engine::Localization>(CASEFILE_ASSETS_DIR "/i18n", "en",
                                                   engine::NumberCulture::ForLanguage("en"));
    Vantor::Level::minigameFinished = false;
    Vantor::Level::minigameSkipped = false;
    harness.App().AddSystem(input, -10);
    harness.App().AddSystem(events, -5);
    tweens = std::make_unique<engine::TweenManager>(&harness.App());
    assets = std::make_unique<engine::AssetManager>(CASEFILE_ASSETS_DIR, folder);
    finishedCount = 0;
    finishedWin.reset();
    finishedAtFrame = -1;
    frame = 0;
    finished = Vantor::AMinigameManager::onFinishedDelay.Subscribe([this](bool win) {
      ++finishedCount;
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

  // Pictures drawn for real (for screenshots); without it the floor runs on
  // picture names only.
  void WithPictures() {
    engine::ui::Text::SetDefaultFont(engine::ui::Font::LoadBundled(CASEFILE_ASSETS_DIR "/fonts"));
    Vantor::UI::GameFonts::LoadDisplay(CASEFILE_ASSETS_DIR "/fonts");
    rendering = engine::RenderSystem::CreateFor(harness.App());
    assets->SetRenderer(&rendering->Renderer());
    assets->SetRasterScale(static_cast<float>(rendering->Renderer().ScreenHeight()) / 1920.0f);
  }

  // A square outline of one curve per side, 3 units across, and a knife in
  // the middle.
  static nlohmann::json Square() {
    return {{"floor", "sprites/draw_body/floor_wood.svg"},
            {"shape", "sprites/draw_body/shape_sprawled.svg"},
            {"path",
             {{-1.5, -1.5},
              {-0.5, -1.5},
              {0.5, -1.5},
              {1.5, -1.5},
              {1.5, -0.5},
              {1.5, 0.5},
              {1.5, 1.5},
              {0.5, 1.5},
              {-0.5, 1.5},
              {-1.5, 1.5},
              {-1.5, 0.5},
              {-1.5, -0.5},
              {-1.5, -1.5}}},
            {"weapon", "sprites/weapons/knife.svg"}};
  }

  DrawMinigameManager& Start(const nlohmann::json& settings, engine::Vec2 place = {0.0f, 0.0f}) {
    Vantor::MinigameTemplate authored;
    authored.kind = Vantor::MiniGameType::DrawBody;
    authored.kindName = "DrawBody";
    authored.position = {place.x, place.y, 0.0f};
    authored.settings = Vantor::DrawBodySettings::Read(
        engine::ContentReader(settings, "cases/test.json", "settings", CASEFILE_ASSETS_DIR));
    return Start(authored);
  }

  // A step as a case file gives it, started as the case runner starts it,
  // with the camera at its place.
  DrawMinigameManager& Start(const Vantor::MinigameTemplate& authored) {
    StartRoot();
    step = authored;
    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>().orthographicSize = 5.0f;
    cameraObject.GetTransform().SetPosition({step.position.x, step.position.y, -3.0f});

    engine::GameObject& canvasObject = engine::GameObject::Create("Canvas");
    canvasObject.AddComponent<engine::ui::RectTransform>();
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    canvas.SetReferenceResolution({1080.0f, 1920.0f});
    panel = &DrawMinigamePanel::Create(canvasObject.GetTransform(), assets.get());
    Vantor::SlideArea& surface = Vantor::SlideArea::Create(canvasObject.GetTransform());
    engine::GameObject::Create("InputManager")
        .AddComponent<Vantor::InputManager>()
        .SetSlideAreas(&surface, nullptr);
    fx = &Vantor::FXManager::Create(harness.Scenes().ActiveScene(), nullptr, &gameSettings);
    fx->SetHaptics(&motor);

    engine::GameObject& host = engine::GameObject::Create("DrawBody");
    manager = &static_cast<DrawMinigameManager&>(Vantor::DrawBodyKind().CreateManager()(host, step));
    manager->Init(0);
    Frames(1);
    return *manager;
  }

  // Frames with the manager ticked as the case runner ticks it.
  void Run(int count) {
    for (int i = 0; i < count; ++i) {
      touch.Tick();
      Frames(1);
      ++frame;
      manager->UpdateManager();
    }
  }
  void RunSeconds(float seconds) { Run(static_cast<int>(seconds * 60.0f + 0.5f)); }

  // A finger down in the middle of the screen (any finger anywhere draws).
  void Press() {
    touch.Press({270.0f, 480.0f});
    Run(1);
  }
  void Lift() {
    touch.Release();
    Run(1);
  }
  // Frames with the finger down until `count` points are drawn (or `limit` frames pass).
  void DrawUntil(int count, int limit = 2000) {
    for (int i = 0; i < limit && manager->DrawnCount() < count; ++i) Run(1);
  }

  bool SaveScreenshot(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::current_path() / "draw-body-shots";
    std::filesystem::create_directories(dir);
    harness.App().AddSystem(*rendering, 1000);
    Frames(1);
    harness.App().RemoveSystem(*rendering);
    return rendering->Renderer().SavePng((dir / (name + ".png")).string());
  }

  fakes::RecordingHaptics motor;
  Vantor::GameSettings gameSettings;
  std::unique_ptr<engine::Localization> texts;
  engine::Input input;
  engine::ui::EventSystem events;
  std::unique_ptr<engine::TweenManager> tweens;
  std::unique_ptr<engine::RenderSystem> rendering;
  std::unique_ptr<engine::AssetManager> assets;
  snapfacetest::HarnessTouch touch{harness};
  Vantor::MinigameTemplate step;
  DrawMinigamePanel* panel = nullptr;
  Vantor::FXManager* fx = nullptr;
  DrawMinigameManager* manager = nullptr;
  Vantor::Utils::Event<bool>::Subscription finished;
  std::optional<bool> finishedWin;
  int finishedCount = 0;
  int finishedAtFrame = -1;
  int frame = 0;
};

}  // namespace drawtest
