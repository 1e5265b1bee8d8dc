#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "app/GameScenes.h"
#include "app/MainSceneManager.h"
#include "app/RootRig.h"
#include "cases/FXManager.h"
#include "cases/GameManager.h"
#include "cases/GamePanel.h"
#include "cases/Level.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/NumberCulture.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "harness/HarnessTouch.h"
#include "minigames/TestMinigameKinds.h"
#include "minigames/common/MinigameManagerFactory.h"
#include "minigames/extra_kinds/scripted/ScriptedMinigameManager.h"
#include "minigames/extra_kinds/scripted/ScriptedMinigamePanel.h"
#include "minigames/extra_kinds/scripted/ScriptedSettings.h"
#include "ui/MainSceneUIManager.h"

namespace harness {

// A case of the test's own played in the main scene as the game builds it,
// with scripted steps (finished at will) around the kind under test: the
// kind's screen is the one the game registers. Launch() opens the case as the
// case book does; the finger plays through real pointer events.
class InCaseRig : public apptest::RootRig {
 protected:
  static Vantor::MinigameTemplate StepAt(float x, Vantor::MiniGameType kind, const char* name,
                                         std::shared_ptr<const Vantor::AMinigameSettings> settings) {
    Vantor::MinigameTemplate step;
    step.kind = kind;
    step.kindName = name;
    step.position = {x, 0.0f, 0.0f};
    step.settings = std::move(settings);
    return step;
  }
  // A scripted step at `x` that reports itself as a choice.
  static Vantor::MinigameTemplate ScriptedAt(float x) {
    auto scripted = std::make_shared<Vantor::ScriptedSettings>();
    scripted->reportAs = "Choice";
    return StepAt(x, Vantor::ScriptedSettings::kType, "Scripted", std::move(scripted));
  }

  void SetUp() override {
    RootRig::SetUp();
    tweens = std::make_unique<engine::TweenManager>(&harness.App());
    harness.App().AddSystem(pointerEvents);
    texts = std::make_unique<engine::Localization>(CASEFILE_ASSETS_DIR "/i18n", "en",
                                                   engine::NumberCulture::ForLanguage("en"));
  }

  void TearDown() override {
    harness.Scenes().UnloadAll();
    tweens.reset();
    RootRig::TearDown();
    harness.App().RemoveSystem(pointerEvents);
    texts.reset();
  }

  // `played` added to the classic cases, the root started and the main
  // scene loaded, with the scripted steps' screen and the test kinds' factory.
  void OpenMainScene(Vantor::CaseTemplate played) {
    content.assets.newLevels.push_back(std::move(played));
    caseIndex = static_cast<int>(content.assets.newLevels.size()) - 1;
    RegisterFirstScene();
    harness.Scenes().RegisterScene("MainScene", [](engine::Scene& scene) {
      // The main scene brings the finger's touch surface.
      Vantor::GameScenes::BuildMainScene(scene, nullptr);
    });
    StartRoot();
    TakeTodaysGift();
    harness.Scenes().LoadSceneAsync("MainScene");
    Frames(30);
    auto* scene = dynamic_cast<Vantor::MainSceneManager*>(Vantor::ApplicationManager::currentSceneManager());
    ASSERT_NE(scene, nullptr);
    ui = scene->UI();
    ui->RegisterPanel(&Vantor::ScriptedMinigamePanel::Create(ui->PanelsRoot()));
    Vantor::GameManager::Instance()->SetMinigameFactory(
        Vantor::MinigameManagerFactory(Vantor::TestMinigameKinds()));
    fx = Vantor::FXManager::Instance();
  }

  void Launch() {
    fx->onFadeInFinished.push_back([this] {
      ui->OpenPanel<Vantor::Scene::MainScene::UI::GamePanel>(true, false)
          .Init(caseIndex, Vantor::CaseType::NormalCase);
      Vantor::GameManager::Instance()->StartGame(caseIndex, Vantor::CaseType::NormalCase);
      fx->FadeOut();
    });
    fx->FadeIn(0.0f);
  }
  // Frames until the screen shows the scene again.
  void UntilVisible() {
    for (int i = 0; i < 60 * 8 && Vantor::FXManager::IsFading(); ++i) {
      touch.Tick();
      Frames(1);
    }
  }
  Vantor::AMinigameManager* Current() const {
    return Vantor::GameManager::Instance()->currentLevel()->currentMinigame();
  }

  engine::ui::EventSystem pointerEvents;
  std::unique_ptr<engine::TweenManager> tweens;
  std::unique_ptr<engine::Localization> texts;
  HarnessTouch touch{harness};
  Vantor::Scene::MainScene::UI::MainSceneUIManager* ui = nullptr;
  Vantor::FXManager* fx = nullptr;
  int caseIndex = 0;
};

}  // namespace harness
