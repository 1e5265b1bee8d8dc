#pragma once

#include <algorithm>
#include <cmath>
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
#include "engine/core/Transform.h"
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
#include "input/InputManager.h"
#include "input/SlideArea.h"
#include "minigames/rotate/RotateAutoplay.h"
#include "minigames/rotate/RotateKind.h"
#include "minigames/rotate/RotateMinigameManager.h"
#include "minigames/rotate/RotateMinigamePanel.h"
#include "minigames/rotate/RotateSettings.h"
#include "minigames/snapface/HarnessTouch.h"
#include "ui/GameFonts.h"

namespace rotatetest {

using Vantor::RotateMinigameManager;
using Vantor::Scene::MainScene::UI::RotateMinigamePanel;

// A step's settings as a case file gives them.
inline std::shared_ptr<const Vantor::RotateSettings> ReadSettings(const nlohmann::json& settings) {
  return Vantor::RotateSettings::Read(
      engine::ContentReader(settings, "cases/test.json", "settings", CASEFILE_ASSETS_DIR));
}

// A rotate step on the real root with the main scene's parts it needs: the
// main camera at the step's place (whose world units the finger is read in),
// a canvas with the touch surface and the panel, the effects director, tweens
// and, for screenshots, the software renderer.
class RotateRig : public apptest::RootRig {
 protected:
  static harness::HeadlessHarness::Options Screen(int width, int height) {
    harness::HeadlessHarness::Options options;
    options.windowSize = {width, height};
    return options;
  }

  RotateRig() : RootRig(Screen(540, 960)) {}

  void SetUp() override {
    RootRig::SetUp();
    texts = std::make_unique<engine::Localization>(CASEFILE_ASSETS_DIR "/i18n", "en",
                                                   engine::NumberCulture::ForLanguage("en"));
    Vantor::Level::minigameFinished = false;
    Vantor::Level::minigameSkipped = false;
    harness.App().AddSystem(input, -10);
    harness.App().AddSystem(events, -5);
    tweens = std::make_unique<engine::TweenManager>(&harness.App());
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

  // Pictures drawn for real (screenshots, the bench).
  void WithPictures() {
    engine::ui::Text::SetDefaultFont(engine::ui::Font::LoadBundled(CASEFILE_ASSETS_DIR "/fonts"));
    Vantor::UI::GameFonts::LoadDisplay(CASEFILE_ASSETS_DIR "/fonts");
    rendering = engine::RenderSystem::CreateFor(harness.App());
    assets = std::make_unique<engine::AssetManager>(CASEFILE_ASSETS_DIR, folder);
    assets->SetRenderer(&rendering->Renderer());
    assets->SetRasterScale(static_cast<float>(rendering->Renderer().ScreenHeight()) / 1920.0f);
  }

  // A print on the bottle's label, the bottle turned its back to the camera.
  static nlohmann::json Bottle() {
    return {{"evidenceType", "Fingerprint"},
            {"object", "rotate/bottle.json"},
            {"trace", "sprites/fingerprints/fingerprint_04.svg"},
            {"spot", "label"},
            {"startRotation", {0.0, 180.0, 0.0}}};
  }

  RotateMinigameManager& Start(const nlohmann::json& settings, engine::Vec3 place = {0.0f, 0.0f, 0.0f}) {
    StartRoot();
    // The finger's world units follow the window, whatever screen an earlier test drew on.
    engine::Camera::SetScreenSize({540, 960});
    step.kind = Vantor::MiniGameType::Rotate;
    step.kindName = "Rotate";
    step.position = place;
    step.settings = ReadSettings(settings);
    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>().orthographicSize = 5.0f;
    cameraObject.GetTransform().SetPosition({place.x, place.y, -3.0f});

    engine::GameObject& canvasObject = engine::GameObject::Create("Canvas");
    canvasObject.AddComponent<engine::ui::RectTransform>();
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    canvas.SetReferenceResolution({1080.0f, 1920.0f});
    panel = &RotateMinigamePanel::Create(canvasObject.GetTransform(), assets.get());
    Vantor::SlideArea& surface = Vantor::SlideArea::Create(canvasObject.GetTransform());
    engine::GameObject::Create("InputManager")
        .AddComponent<Vantor::InputManager>()
        .SetSlideAreas(&surface, nullptr);
    fx = &Vantor::FXManager::Create(harness.Scenes().ActiveScene(), nullptr, &gameSettings);

    engine::GameObject& host = engine::GameObject::Create("Rotate");
    manager = &static_cast<RotateMinigameManager&>(Vantor::RotateKind().CreateManager()(host, step));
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

  // Screen pixels per world unit of the main camera: the finger's scale.
  float PixelsPerUnit() const { return engine::Camera::Main()->PixelsPerUnit(); }
  engine::Vec2 Middle() const { return {270.0f, 480.0f}; }

  // Turns the object so its trace faces the camera square on.
  void FaceTheCamera() {
    engine::Transform& object = manager->Object().GetTransform();
    const engine::Vec3 facing = manager->TraceFacing();
    const engine::Vec3 target{0.0f, 0.0f, -1.0f};
    engine::Vec3 axis = glm::cross(facing, target);
    if (glm::length(axis) < 1e-5f) axis = {0.0f, 1.0f, 0.0f};  // turned right round
    const float angle = std::acos(std::clamp(glm::dot(facing, target), -1.0f, 1.0f));
    object.SetRotation(glm::angleAxis(angle, glm::normalize(axis)) * object.Rotation());
  }

  bool SaveScreenshot(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::current_path() / "rotate-shots";
    std::filesystem::create_directories(dir);
    harness.App().AddSystem(*rendering, 1000);
    Frames(1);
    harness.App().RemoveSystem(*rendering);
    return rendering->Renderer().SavePng((dir / (name + ".png")).string());
  }

  Vantor::GameSettings gameSettings;
  std::unique_ptr<engine::Localization> texts;
  engine::Input input;
  engine::ui::EventSystem events;
  std::unique_ptr<engine::TweenManager> tweens;
  std::unique_ptr<engine::RenderSystem> rendering;
  std::unique_ptr<engine::AssetManager> assets;
  snapfacetest::HarnessTouch touch{harness};
  Vantor::MinigameTemplate step;
  RotateMinigamePanel* panel = nullptr;
  Vantor::FXManager* fx = nullptr;
  RotateMinigameManager* manager = nullptr;
  Vantor::Utils::Event<bool>::Subscription finished;
  std::optional<bool> finishedWin;
  int finishedCount = 0;
  int finishedAtFrame = -1;
  int frame = 0;
};

}  // namespace rotatetest
