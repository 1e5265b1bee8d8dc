#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cases/AMinigameManager.h"
#include "cases/FXManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/NumberCulture.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "harness/HarnessTouch.h"
#include "harness/StepScene.h"
#include "ui/ButtonRig.h"

namespace scantest {

// The scene both scan kinds play in, on the real root: a camera at the
// step's place, a canvas with the touch surface under the step's
// panel (both at the window's size), the finger through real pointer events, 2D physics for the
// scanner's trigger, the effects director for its fades. A step is made by
// its kind's own factory from authored settings and ticked as the case
// runner ticks it; results are heard through onFinishedDelay.
class ScanRig : public uitest::ButtonRig {
 protected:
  void SetUp() override {
    ButtonRig::SetUp();
    harness.App().AddSystem(input, -10);
    harness.App().AddSystem(physics, -8);
    harness::StepScene::ForgetStepResult();
  }

  void TearDown() override {
    harness.App().RemoveSystem(physics);
    harness.App().RemoveSystem(input);
    Vantor::Level::minigameFinished = false;
    ButtonRig::TearDown();
    texts.reset();
    if (rendering) harness::StepScene::ForgetFonts();
  }

  // With pictures: the real software renderer, the shipped art and fonts.
  void WithPictures(const std::string& language = "en") {
    texts = std::make_unique<engine::Localization>(CASEFILE_ASSETS_DIR "/i18n", language,
                                                   engine::NumberCulture::ForLanguage(language));
    rendering = harness::StepScene::DrawForReal(harness.App());
    assets = std::make_unique<engine::AssetManager>(CASEFILE_ASSETS_DIR, folder / "cache");
    harness::StepScene::RasterFor(*assets, *rendering);
  }

  // The scene up to the panel: `makePanel` builds it on the canvas.
  template <class MakePanel>
  void BuildScene(engine::Vec2 place, MakePanel makePanel) {
    heard.clear();
    Start();
    canvas->SetReferenceResolution({1080.0f, 1920.0f});
    // The canvases see the window the camera draws to, so world and UI points meet.
    const engine::Vec2 screen{engine::Camera::ScreenSize()};
    canvas->SetScreenSize(screen);
    harness::StepScene::CreateMainCamera(place);
    fx = &Vantor::FXManager::Create(canvas->GetGameObject().GetScene(), nullptr, nullptr);
    // The touch surface lies under the screens, on a canvas of its own, as the in-case screen's does.
    engine::ui::Canvas& under = harness::StepScene::CreateCanvas("SurfaceCanvas");
    under.SetScreenSize(screen);
    under.SetSortOrder(-1);
    harness::StepScene::CreateTouchSurface(under.GetTransform());
    makePanel(canvas->GetTransform());
    results = Vantor::AMinigameManager::onFinishedDelay.Subscribe([this](bool win) {
      heard.push_back(win);
      heardAtFrame.push_back(frame);
    });
  }

  template <class Settings>
  static Vantor::MinigameTemplate Authored(Vantor::MiniGameType kind, const char* name,
                                           const nlohmann::json& settings, engine::Vec2 place) {
    return harness::StepScene::AuthoredStep<Settings>(kind, name, settings, place);
  }

  // Frames with the touch driver played before each and the step ticked
  // after, as the case runner and the built-in player run.
  void Run(int count) {
    for (int i = 0; i < count; ++i) {
      touch.Tick();
      Frames(1);
      ++frame;
      if (tick) tick();
    }
  }
  void RunSeconds(float seconds) { Run(static_cast<int>(seconds * 60.0f + 0.5f)); }

  // Runs until the screen fade ends (or two seconds have gone).
  void RunUntilFadeEnds() {
    for (int i = 0; i < 120 && Vantor::FXManager::IsFading(); ++i) Run(1);
  }

  bool SaveScreenshot(const std::string& folderName, const std::string& name) {
    return harness::StepScene::SaveScreenshot(harness.App(), *rendering, folderName, name,
                                              [this] { Frames(1); });
  }

  engine::Input input;
  engine::Physics2D physics;
  std::unique_ptr<engine::Localization> texts;
  std::unique_ptr<engine::RenderSystem> rendering;
  std::unique_ptr<engine::AssetManager> assets;
  harness::HarnessTouch touch{harness};
  Vantor::MinigameTemplate step;
  Vantor::FXManager* fx = nullptr;
  std::function<void()> tick;
  std::vector<bool> heard;
  std::vector<int> heardAtFrame;
  int frame = 0;
  Vantor::Utils::Event<bool>::Subscription results;
};

}  // namespace scantest
