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
#include "minigames/reveal_brush/RevealBrushAutoplay.h"
#include "minigames/reveal_brush/RevealBrushKind.h"
#include "minigames/reveal_brush/RevealBrushMinigameManager.h"
#include "minigames/reveal_brush/RevealBrushMinigamePanel.h"
#include "minigames/reveal_brush/RevealBrushSettings.h"
#include "minigames/snapface/HarnessTouch.h"
#include "ui/GameFonts.h"

namespace brushtest {

using Vantor::RevealBrushMinigameManager;
using Vantor::Scene::MainScene::UI::RevealBrushMinigamePanel;

// A brush step on the real root with the main scene's parts it needs: a
// camera at the step's place, a canvas with the touch surface and the panel,
// the effects director (its haptic pacing on a recording motor), tweens and,
// for screenshots, the software renderer.
class RevealBrushRig : public apptest::RootRig {
 protected:
  static harness::HeadlessHarness::Options Screen(int width, int height) {
    harness::HeadlessHarness::Options options;
    options.windowSize = {width, height};
    return options;
  }

  RevealBrushRig() : RootRig(Screen(540, 960)) {}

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

  // Pictures drawn for real (for screenshots); without it the bench runs on
  // picture names only.
  void WithPictures() {
    engine::ui::Text::SetDefaultFont(engine::ui::Font::LoadBundled(CASEFILE_ASSETS_DIR "/fonts"));
    Vantor::UI::GameFonts::LoadDisplay(CASEFILE_ASSETS_DIR "/fonts");
    rendering = engine::RenderSystem::CreateFor(harness.App());
    assets = std::make_unique<engine::AssetManager>(CASEFILE_ASSETS_DIR, folder);
    assets->SetRenderer(&rendering->Renderer());
    assets->SetRasterScale(static_cast<float>(rendering->Renderer().ScreenHeight()) / 1920.0f);
  }

  // A glass with one print at its centre, or the given settings.
  static nlohmann::json OnePrint() {
    return {{"type", "Fingerprint"},
            {"object", "sprites/reveal_brush/glass.svg"},
            {"traces", {{{"picture", "sprites/fingerprints/fingerprint_05.svg"}, {"position", {0.0, 0.0}}}}}};
  }

  RevealBrushMinigameManager& Start(const nlohmann::json& settings, engine::Vec2 place = {0.0f, 0.0f}) {
    Vantor::MinigameTemplate authored;
    authored.kind = Vantor::MiniGameType::RevealBrush;
    authored.kindName = "RevealBrush";
    authored.position = {place.x, place.y, 0.0f};
    authored.settings = Vantor::RevealBrushSettings::Read(
        engine::ContentReader(settings, "cases/test.json", "settings", CASEFILE_ASSETS_DIR));
    return Start(authored);
  }

  // A step as a case file gives it, started as the case runner starts it,
  // with the camera at its place.
  RevealBrushMinigameManager& Start(const Vantor::MinigameTemplate& authored) {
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
    panel = &RevealBrushMinigamePanel::Create(canvasObject.GetTransform(), assets.get());
    Vantor::SlideArea& surface = Vantor::SlideArea::Create(canvasObject.GetTransform());
    engine::GameObject::Create("InputManager")
        .AddComponent<Vantor::InputManager>()
        .SetSlideAreas(&surface, nullptr);
    fx = &Vantor::FXManager::Create(harness.Scenes().ActiveScene(), nullptr, &gameSettings);
    fx->SetHaptics(&motor);

    engine::GameObject& host = engine::GameObject::Create("RevealBrush");
    manager =
        &static_cast<RevealBrushMinigameManager&>(Vantor::RevealBrushKind().CreateManager()(host, step));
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

  // The screen point of the finger that puts the brush's tip on `tip`.
  engine::Vec2 FingerAt(engine::Vec3 tip) const {
    return touch.ScreenPointOfWorld(RevealBrushMinigameManager::FingerFor(tip));
  }
  // Presses with the tip on `tip` and keeps it there for `seconds`.
  void HoldTipAt(engine::Vec3 tip, float seconds) {
    touch.Press(FingerAt(tip));
    Run(1);
    RunSeconds(seconds);
  }
  void Lift() {
    touch.Release();
    Run(1);
  }

  bool SaveScreenshot(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::current_path() / "reveal-brush-shots";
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
  RevealBrushMinigamePanel* panel = nullptr;
  Vantor::FXManager* fx = nullptr;
  RevealBrushMinigameManager* manager = nullptr;
  Vantor::Utils::Event<bool>::Subscription finished;
  std::optional<bool> finishedWin;
  int finishedCount = 0;
  int finishedAtFrame = -1;
  int frame = 0;
};

}  // namespace brushtest
