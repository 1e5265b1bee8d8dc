#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/RootRig.h"
#include "cases/AMinigameManager.h"
#include "cases/FXManager.h"
#include "content/GameAssets.h"
#include "content/GameSettings.h"
#include "engine/assets/AssetManager.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/NumberCulture.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "fakes/RecordingHaptics.h"
#include "harness/HarnessTouch.h"
#include "harness/StepScene.h"
#include "minigames/common/MinigameKind.h"

namespace harness {

// A case step on the real root in a 540 x 960 window, with the main scene's
// parts kind tests share: English texts, pointer routing, tweens, a finger
// through real pointer events and the step's result heard as the case runner
// hears it (through onFinishedDelay). The kind's rig builds its scene with
// StartScene() and makes its step with MakeStep(); Run() steps frames as the
// case runner does. Screenshots go to <working folder>/<shotsFolder>.
class MinigameRig : public apptest::RootRig {
 protected:
  explicit MinigameRig(std::string shotsFolder, HeadlessHarness::Options options = Screen(540, 960))
      : RootRig(options), m_shotsFolder(std::move(shotsFolder)) {}

  static HeadlessHarness::Options Screen(int width, int height) {
    HeadlessHarness::Options options;
    options.windowSize = {width, height};
    return options;
  }

  void SetUp() override {
    RootRig::SetUp();
    texts = std::make_unique<engine::Localization>(CASEFILE_ASSETS_DIR "/i18n", "en",
                                                   engine::NumberCulture::ForLanguage("en"));
    StepScene::ForgetStepResult();
    harness.App().AddSystem(input, -10);
    harness.App().AddSystem(events, -5);
    tweens = std::make_unique<engine::TweenManager>(&harness.App());
    // A test may tear down and set up again to play a second step.
    finishedCount = 0;
    finishedWin.reset();
    finishedAtFrame = -1;
    frame = 0;
    heard.clear();
    finished = Vantor::AMinigameManager::onFinishedDelay.Subscribe([this](bool win) {
      ++finishedCount;
      finishedWin = win;
      finishedAtFrame = frame;
      heard.push_back(win);
    });
  }

  void TearDown() override {
    if (m_physicsOn) harness.App().RemoveSystem(physics);
    harness.App().RemoveSystem(events);
    harness.App().RemoveSystem(input);
    RootRig::TearDown();
    texts.reset();
    StepScene::ForgetFonts();
  }

  // The 2D physics (touch areas, triggers, falling bodies) at `order` among the systems.
  void UsePhysics(int order) {
    harness.App().AddSystem(physics, order);
    m_physicsOn = true;
  }

  // Pictures drawn for real (screenshots, snapshots); without it the step
  // runs on picture names only.
  void WithPictures() {
    rendering = StepScene::DrawForReal(harness.App());
    if (!assets) assets = std::make_unique<engine::AssetManager>(CASEFILE_ASSETS_DIR, folder);
    StepScene::RasterFor(*assets, *rendering);
  }

  // The root started, the main camera at `place` and the canvas the kind's
  // panel goes on (`makePanel` builds it there), the touch surface over it
  // unless `withTouchSurface` is off.
  template <class MakePanel>
  engine::ui::Canvas& StartScene(engine::Vec2 place, MakePanel makePanel, bool withTouchSurface = true) {
    StartRoot();
    StepScene::CreateMainCamera(place);
    engine::ui::Canvas& canvas = StepScene::CreateCanvas();
    canvasRoot = &canvas.GetTransform();
    makePanel(canvas.GetTransform());
    if (withTouchSurface) StepScene::CreateTouchSurface(canvas.GetTransform());
    return canvas;
  }

  // The effects director of the scene (fades, haptic pacing).
  Vantor::FXManager& CreateFX(const Vantor::GameSettings* settings = nullptr) {
    fx = &Vantor::FXManager::Create(harness.Scenes().ActiveScene(), nullptr, settings);
    return *fx;
  }

  // `step` made by its kind's own factory on a host named `hostName` and
  // started as the case runner starts it.
  template <class Manager>
  Manager& MakeStep(const Vantor::MinigameKind& kind, const std::string& hostName) {
    engine::GameObject& host = engine::GameObject::Create(hostName);
    stepManager = &kind.CreateManager()(host, step);
    stepManager->Init(0);
    Frames(1);
    return static_cast<Manager&>(*stepManager);
  }

  // Frames with the finger played before each and the step ticked after, as
  // the case runner runs.
  void Run(int count) {
    for (int i = 0; i < count; ++i) {
      touch.Tick();
      Frames(1);
      ++frame;
      TickStep();
    }
  }
  void RunSeconds(float seconds) { Run(static_cast<int>(seconds * 60.0f + 0.5f)); }
  // Until the queued gestures are played, then two frames for them to land.
  void Settle() {
    while (touch.Busy()) Run(1);
    Run(2);
  }

  engine::Vec2 ScreenOf(engine::Vec3 world) const { return touch.ScreenPointOfWorld(world); }

  bool SaveScreenshot(const std::string& name) {
    return StepScene::SaveScreenshot(harness.App(), *rendering, m_shotsFolder, name, [this] { Frames(1); });
  }

  // A step the game ships and where it stands: the case's title and its place in the case.
  struct ShippedStep {
    std::string caseTitle;
    int index;
    Vantor::MinigameTemplate step;
  };
  // Every step of `kind` in the shipped cases, classic, famous, VIP and secret.
  std::vector<ShippedStep> ShippedSteps(Vantor::MiniGameType kind) const {
    std::vector<ShippedStep> found;
    const Vantor::GameAssets& tables = content.assets;
    for (const auto* list :
         {&tables.newLevels, &tables.famousLevels, &tables.vipLevels, &tables.secretLevels}) {
      for (const Vantor::CaseTemplate& level : *list) {
        for (std::size_t i = 0; i < level.minigames.size(); ++i) {
          if (level.minigames[i].kind == kind)
            found.push_back({level.caseType, static_cast<int>(i), level.minigames[i]});
        }
      }
    }
    return found;
  }

  // The case runner's tick of the running step, once per frame.
  virtual void TickStep() {
    if (stepManager != nullptr) stepManager->UpdateManager();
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
  HarnessTouch touch{harness};
  Vantor::MinigameTemplate step;
  engine::Transform* canvasRoot = nullptr;
  Vantor::FXManager* fx = nullptr;
  Vantor::AMinigameManager* stepManager = nullptr;
  Vantor::Utils::Event<bool>::Subscription finished;
  std::optional<bool> finishedWin;
  std::vector<bool> heard;
  int finishedCount = 0;
  int finishedAtFrame = -1;
  int frame = 0;

 private:
  std::string m_shotsFolder;
  bool m_physicsOn = false;
};

}  // namespace harness
