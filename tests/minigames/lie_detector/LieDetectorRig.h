/*
 * Sets up a lie-detector step with its camera, canvas and panel, then lets a test press buttons
 * and step frames. WithPictures, when wanted, has to come before StartStep, because StartStep
 * hands the panel whatever asset manager exists at that moment, null included. StartStep
 * subscribes to the results before it makes the manager, so a result sent from the first frame on
 * lands in heard. Tests then move time on with Run or RunSeconds, and TearDown clears the static
 * state that would outlive the fixture.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cases/AMinigameManager.h"
#include "cases/FXManager.h"
#include "engine/assets/AssetManager.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/NumberCulture.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "harness/HarnessTouch.h"
#include "harness/StepScene.h"
#include "minigames/lie_detector/LieDetectorAutoplay.h"
#include "minigames/lie_detector/LieDetectorBehaviour.h"
#include "minigames/lie_detector/LieDetectorKind.h"
#include "minigames/lie_detector/LieDetectorSettings.h"
#include "minigames/lie_detector/LieDetectorSuspectMinigameManager.h"
#include "minigames/lie_detector/LieDetectorSuspectMinigamePanel.h"
#include "root/GameRandom.h"
#include "ui/ButtonRig.h"

namespace liedetectortest {

using Vantor::LieDetectorBehaviour;
using Vantor::LieDetectorSuspectMinigameManager;
using Vantor::Scene::MainScene::UI::LieDetectorSuspectMinigamePanel;

// A lie-detector step on the real root: a camera at the step's place, a
// 540 x 960 canvas with the panel shown, the effects director for its fades,
// the step made by the kind's own factory from authored settings. Results are
// heard as the case runner hears them, through onFinishedDelay.
class LieDetectorRig : public uitest::ButtonRig {
 protected:
  // The fixed seed makes draws from GameRandom repeat from run to run. It comes after the base
  // set-up, together with dropping any step result an earlier test left in static state.
  void SetUp() override {
    ButtonRig::SetUp();
    harness::StepScene::ForgetStepResult();
    Vantor::GameRandom::Seed(11);
  }

  // attachedUI and minigameFinished are static, so the next test in the same process would see
  // this test's values if they stayed. The fonts are forgotten only when WithPictures ran, as the
  // renderer pointer shows.
  void TearDown() override {
    LieDetectorSuspectMinigameManager::attachedUI = nullptr;
    Vantor::Level::minigameFinished = false;
    ButtonRig::TearDown();
    texts.reset();
    if (rendering) harness::StepScene::ForgetFonts();
  }

  // Only the side flag varies between callers. The third prop has no scale, so reading a prop
  // without one is part of each step built from this.
  static nlohmann::json Authored(bool isLeftSuspect) {
    return {{"isLeftSuspect", isLeftSuspect},
            {"leftSuspect", "sprites/suspects/portrait_03.svg"},
            {"rightSuspect", "sprites/suspects/portrait_09.svg"},
            {"room", "sprites/lie_detector/room_concrete.svg"},
            {"props",
             {{{"prop", "Lamp"}, {"position", {0.0, 4.3}}, {"scale", 0.9}},
              {{"prop", "Clock"}, {"position", {2.25, 2.75}}, {"scale", 0.8}},
              {{"prop", "Light"}, {"position", {-2.3, 2.75}}}}}};
  }

  // With pictures: the real software renderer, the shipped art and fonts.
  void WithPictures(const std::string& language = "en") {
    texts = std::make_unique<engine::Localization>(CASEFILE_ASSETS_DIR "/i18n", language,
                                                   engine::NumberCulture::ForLanguage(language));
    // The renderer must exist before RasterFor, which dereferences both it and the asset manager.
    rendering = harness::StepScene::DrawForReal(harness.App());
    assets = std::make_unique<engine::AssetManager>(CASEFILE_ASSETS_DIR, folder / "cache");
    harness::StepScene::RasterFor(*assets, *rendering);
  }

  LieDetectorSuspectMinigameManager& StartStep(const nlohmann::json& settings,
                                               engine::Vec2 place = {20.0f, 0.0f}) {
    // Results of an earlier step are dropped here, so heard holds what this step reports, in order
    // of arrival.
    heard.clear();
    Start();
    // The reference size is twice the rig's 540 x 960 in both directions, so the proportions stay
    // the same.
    canvas->SetReferenceResolution({1080.0f, 1920.0f});
    harness::StepScene::CreateMainCamera(place);
    fx = &Vantor::FXManager::Create(canvas->GetGameObject().GetScene(), nullptr, nullptr);
    panel = &LieDetectorSuspectMinigamePanel::Create(canvas->GetTransform(), assets.get());
    panel->Show();
    results = Vantor::AMinigameManager::onFinishedDelay.Subscribe([this](bool win) { heard.push_back(win); });

    // The step gets the same place as the camera above; a different one would put the step out of
    // the middle of the view.
    step = harness::StepScene::AuthoredStep<Vantor::LieDetectorSettings>(Vantor::MiniGameType::LieDetector,
                                                                         "LieDetector", settings, place);
    engine::GameObject& host = engine::GameObject::Create("LieDetector step");
    // The cast is unchecked: it relies on the kind's factory making this manager type.
    manager = &static_cast<LieDetectorSuspectMinigameManager&>(
        Vantor::LieDetectorKind().CreateManager()(host, step));
    manager->Init(0);
    Frames(1);
    return *manager;
  }

  // Frames with the touch driver played before each, as the built-in player runs.
  void Run(int count) {
    for (int i = 0; i < count; ++i) {
      touch.Tick();
      Frames(1);
    }
  }
  // Adding 0.5 before the cast rounds to the nearest frame: 0.52 seconds is 31.2 frames, becomes
  // 31.7 and runs 31.
  void RunSeconds(float seconds) { Run(static_cast<int>(seconds * 60.0f + 0.5f)); }

  engine::Vec2 ScreenPointOf(const Vantor::UI::PushButton& button) const {
    return touch.ScreenPointOfUI(static_cast<const engine::ui::RectTransform&>(button.GetTransform()));
  }
  // Side 0 is the first suspect's button; any other value taps the second.
  void TapSide(int side) {
    harness.Tap(ScreenPointOf(side == 0 ? panel->FirstSuspectButton() : panel->SecondSuspectButton()));
  }

  // Needs WithPictures first, since the renderer is dereferenced. The callback lets the helper run
  // a frame of this rig when it wants one.
  bool SaveScreenshot(const std::string& name) {
    return harness::StepScene::SaveScreenshot(harness.App(), *rendering, "lie-detector-shots", name,
                                              [this] { Frames(1); });
  }

  // Members are destroyed in reverse order, so the asset manager goes before the renderer it was
  // set up with.
  std::unique_ptr<engine::Localization> texts;
  std::unique_ptr<engine::RenderSystem> rendering;
  std::unique_ptr<engine::AssetManager> assets;
  harness::HarnessTouch touch{harness};
  Vantor::MinigameTemplate step;
  // These three point at objects made by StartStep and are null before it; the rig does not delete
  // them.
  Vantor::FXManager* fx = nullptr;
  LieDetectorSuspectMinigamePanel* panel = nullptr;
  LieDetectorSuspectMinigameManager* manager = nullptr;
  std::vector<bool> heard;
  Vantor::Utils::Event<bool>::Subscription results;
};

}  // namespace liedetectortest
