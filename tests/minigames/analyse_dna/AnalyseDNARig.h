#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/RootRig.h"
#include "cases/AMinigameManager.h"
#include "cases/FXManager.h"
#include "cases/Level.h"
#include "cases/LoseRVPopup.h"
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
#include "minigames/analyse_dna/AnalyseDNAKind.h"
#include "minigames/analyse_dna/AnalyseDNAMinigameManager.h"
#include "minigames/analyse_dna/AnalyseDNAMinigamePanel.h"
#include "minigames/analyse_dna/AnalyseDNASettings.h"
#include "minigames/snapface/HarnessTouch.h"
#include "ui/GameFonts.h"
#include "ui/PushButton.h"

namespace dnatest {

using Vantor::AnalyseDNAMinigameManager;
using Vantor::Scene::MainScene::UI::AnalyseDNAMinigamePanel;

// A DNA step on the real root with what the main scene gives it: a camera at
// the step's place, a canvas with the panel, the effects director, tweens,
// the 2D physics the droplets fall by and, for pictures, the software renderer.
class AnalyseDNARig : public apptest::RootRig {
 protected:
  static harness::HeadlessHarness::Options Screen(int width, int height) {
    harness::HeadlessHarness::Options options;
    options.windowSize = {width, height};
    return options;
  }

  AnalyseDNARig() : RootRig(Screen(540, 960)) {}

  void SetUp() override {
    RootRig::SetUp();
    texts = std::make_unique<engine::Localization>(CASEFILE_ASSETS_DIR "/i18n", "en",
                                                   engine::NumberCulture::ForLanguage("en"));
    Vantor::Level::minigameFinished = false;
    Vantor::Level::minigameSkipped = false;
    harness.App().AddSystem(input, -10);
    harness.App().AddSystem(events, -5);
    harness.App().AddSystem(physics, 0);
    tweens = std::make_unique<engine::TweenManager>(&harness.App());
    finished = Vantor::AMinigameManager::onFinishedDelay.Subscribe([this](bool win) {
      ++finishedCount;
      finishedWin = win;
      finishedAtFrame = frame;
    });
  }

  void TearDown() override {
    harness.App().RemoveSystem(physics);
    harness.App().RemoveSystem(events);
    harness.App().RemoveSystem(input);
    RootRig::TearDown();
    texts.reset();
    Vantor::UI::GameFonts::Reset();
    engine::ui::Text::SetDefaultFont(nullptr);
  }

  void WithPictures() {
    engine::ui::Text::SetDefaultFont(engine::ui::Font::LoadBundled(CASEFILE_ASSETS_DIR "/fonts"));
    Vantor::UI::GameFonts::LoadDisplay(CASEFILE_ASSETS_DIR "/fonts");
    rendering = engine::RenderSystem::CreateFor(harness.App());
    assets = std::make_unique<engine::AssetManager>(CASEFILE_ASSETS_DIR, folder);
    assets->SetRenderer(&rendering->Renderer());
    assets->SetRasterScale(static_cast<float>(rendering->Renderer().ScreenHeight()) / 1920.0f);
  }

  static nlohmann::json Recipe(std::vector<float> heights = {0.3f, 0.55f, 0.8f}) {
    return {{"recipe", heights},
            {"sample", "sprites/analyse_dna/sample_cup.svg"},
            {"dna", "sprites/dna/dna_04.svg"},
            {"face", "sprites/suspects/portrait_06.svg"}};
  }

  AnalyseDNAMinigameManager& Start(const nlohmann::json& settings = Recipe()) {
    StartRoot();
    step.kind = Vantor::MiniGameType::AnalyseDNA;
    step.kindName = "AnalyseDNA";
    step.position = {0.0f, 0.0f, 0.0f};
    step.settings = Vantor::AnalyseDNASettings::Read(
        engine::ContentReader(settings, "cases/test.json", "settings", CASEFILE_ASSETS_DIR));
    engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::Camera>().orthographicSize = 5.0f;
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -3.0f});

    engine::GameObject& canvasObject = engine::GameObject::Create("Canvas");
    canvasObject.AddComponent<engine::ui::RectTransform>();
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    canvas.SetReferenceResolution({1080.0f, 1920.0f});
    panel = &AnalyseDNAMinigamePanel::Create(canvasObject.GetTransform(), assets.get());
    fx = &Vantor::FXManager::Create(harness.Scenes().ActiveScene(), nullptr, &gameSettings);
    fx->SetHaptics(&motor);

    host = &engine::GameObject::Create("AnalyseDNA");
    manager = &static_cast<AnalyseDNAMinigameManager&>(Vantor::AnalyseDNAKind().CreateManager()(*host, step));
    Frames(1);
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
      if (host->ActiveInHierarchy()) manager->UpdateManager();
    }
  }
  void RunSeconds(float seconds) { Run(static_cast<int>(seconds * 60.0f + 0.5f)); }

  engine::Vec2 ButtonPoint(Vantor::UI::PushButton& button) const {
    return touch.ScreenPointOfUI(static_cast<const engine::ui::RectTransform&>(button.GetTransform()));
  }
  // One tap on a colour button, then the frames until its droplet could land.
  void TapColor(int index) {
    touch.Tap(ButtonPoint(panel->ColorButton(index)));
    Run(3);
  }
  // Presses accepted one by one at the drop rate, each through the button.
  void Pour(int index, int drops) {
    for (int i = 0; i < drops; ++i) {
      touch.Tap(ButtonPoint(panel->ColorButton(index)));
      Run(7);
    }
  }
  void Settle() { RunSeconds(1.0f); }

  bool SaveScreenshot(const std::string& name) {
    const std::filesystem::path dir = std::filesystem::current_path() / "analyse-dna-shots";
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
  engine::Physics2D physics;
  std::unique_ptr<engine::TweenManager> tweens;
  std::unique_ptr<engine::RenderSystem> rendering;
  std::unique_ptr<engine::AssetManager> assets;
  snapfacetest::HarnessTouch touch{harness};
  Vantor::MinigameTemplate step;
  AnalyseDNAMinigamePanel* panel = nullptr;
  Vantor::FXManager* fx = nullptr;
  engine::GameObject* host = nullptr;
  AnalyseDNAMinigameManager* manager = nullptr;
  Vantor::Utils::Event<bool>::Subscription finished;
  std::optional<bool> finishedWin;
  int finishedCount = 0;
  int finishedAtFrame = -1;
  int frame = 0;
};

}  // namespace dnatest
