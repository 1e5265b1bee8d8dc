#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameScenes.h"
#include "app/MainSceneManager.h"
#include "app/RootRig.h"
#include "cases/FXManager.h"
#include "cases/GameManager.h"
#include "cases/GamePanel.h"
#include "cases/Level.h"
#include "engine/animation/Animator.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/NumberCulture.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "minigames/TestMinigameKinds.h"
#include "minigames/common/MinigameManagerFactory.h"
#include "minigames/draw_body/DrawBodyAutoplay.h"
#include "minigames/draw_body/DrawBodySettings.h"
#include "minigames/draw_body/DrawMinigameManager.h"
#include "minigames/draw_body/DrawMinigamePanel.h"
#include "minigames/extra_kinds/scripted/ScriptedMinigameManager.h"
#include "minigames/extra_kinds/scripted/ScriptedMinigamePanel.h"
#include "minigames/extra_kinds/scripted/ScriptedSettings.h"
#include "harness/HarnessTouch.h"
#include "ui/MainSceneUIManager.h"

namespace drawtest {
namespace {

using Vantor::FXManager;
using Vantor::GameManager;
using Vantor::MinigameTemplate;

MinigameTemplate StepAt(float x, Vantor::MiniGameType kind, const char* name,
                        std::shared_ptr<const Vantor::AMinigameSettings> settings) {
  MinigameTemplate step;
  step.kind = kind;
  step.kindName = name;
  step.position = {x, 0.0f, 0.0f};
  step.settings = std::move(settings);
  return step;
}

std::shared_ptr<const Vantor::AMinigameSettings> Scripted() {
  auto scripted = std::make_shared<Vantor::ScriptedSettings>();
  scripted->reportAs = "Choice";
  return scripted;
}

// A scripted step, the chalk as step 1 and a scripted step after it, in the
// main scene as the game builds it: the chalk's screen is the one the game
// registers, and the case celebrates the evidence found after it.
class DrawBodyInCaseTest : public apptest::RootRig {
 protected:
  void SetUp() override {
    RootRig::SetUp();
    tweens = std::make_unique<engine::TweenManager>(&harness.App());
    harness.App().AddSystem(pointerEvents);
    texts = std::make_unique<engine::Localization>(CASEFILE_ASSETS_DIR "/i18n", "en",
                                                   engine::NumberCulture::ForLanguage("en"));
    Vantor::CaseTemplate drawCase;
    drawCase.caseType = "The Last Step";
    drawCase.characterName = "Ivo Marchetti";
    drawCase.characterSprite = "sprites/suspects/portrait_07.svg";
    drawCase.minigames.push_back(StepAt(0.0f, Vantor::ScriptedSettings::kType, "Scripted", Scripted()));
    const nlohmann::json settings = {{"floor", "sprites/draw_body/floor_stairs.svg"},
                                     {"shape", "sprites/draw_body/shape_stairs.svg"},
                                     {"path", {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}},
                                     {"weapon", "sprites/weapons/candlestick.svg"},
                                     {"initialCompletion", 0.5}};
    drawCase.minigames.push_back(StepAt(20.0f, Vantor::MiniGameType::DrawBody, "DrawBody",
                                        Vantor::DrawBodySettings::Read(engine::ContentReader(
                                            settings, "cases/test.json", "settings", CASEFILE_ASSETS_DIR))));
    drawCase.minigames.push_back(StepAt(40.0f, Vantor::ScriptedSettings::kType, "Scripted", Scripted()));
    content.assets.newLevels.push_back(std::move(drawCase));
    caseIndex = static_cast<int>(content.assets.newLevels.size()) - 1;

    RegisterFirstScene();
    harness.Scenes().RegisterScene(
        "MainScene", [](engine::Scene& scene) { Vantor::GameScenes::BuildMainScene(scene, nullptr); });
    StartRoot();
    TakeTodaysGift();
    harness.Scenes().LoadSceneAsync("MainScene");
    Frames(30);
    auto* scene = dynamic_cast<Vantor::MainSceneManager*>(Vantor::ApplicationManager::currentSceneManager());
    ASSERT_NE(scene, nullptr);
    ui = scene->UI();
    ui->RegisterPanel(&Vantor::ScriptedMinigamePanel::Create(ui->PanelsRoot()));
    GameManager::Instance()->SetMinigameFactory(Vantor::MinigameManagerFactory(Vantor::TestMinigameKinds()));
    fx = FXManager::Instance();
  }

  void TearDown() override {
    harness.Scenes().UnloadAll();
    tweens.reset();
    RootRig::TearDown();
    harness.App().RemoveSystem(pointerEvents);
    texts.reset();
  }

  void Launch() {
    fx->onFadeInFinished.push_back([this] {
      ui->OpenPanel<Vantor::Scene::MainScene::UI::GamePanel>(true, false)
          .Init(caseIndex, Vantor::CaseType::NormalCase);
      GameManager::Instance()->StartGame(caseIndex, Vantor::CaseType::NormalCase);
      fx->FadeOut();
    });
    fx->FadeIn(0.0f);
  }
  void UntilVisible() {
    for (int i = 0; i < 60 * 8 && FXManager::IsFading(); ++i) {
      touch.Tick();
      Frames(1);
    }
  }
  Vantor::AMinigameManager* Current() const {
    return GameManager::Instance()->currentLevel()->currentMinigame();
  }

  engine::ui::EventSystem pointerEvents;
  std::unique_ptr<engine::TweenManager> tweens;
  std::unique_ptr<engine::Localization> texts;
  harness::HarnessTouch touch{harness};
  Vantor::Scene::MainScene::UI::MainSceneUIManager* ui = nullptr;
  FXManager* fx = nullptr;
  int caseIndex = 0;
};

TEST_F(DrawBodyInCaseTest, TheChalkStepOpensItsScreenDrawsOnlyOnceVisibleAndCelebratesTheEvidence) {
  Launch();
  UntilVisible();
  ASSERT_NE(Vantor::ScriptedMinigameManager::Current(), nullptr);
  Vantor::ScriptedMinigameManager::Current()->FinishNow(true, 0.0f);
  // The finger is already down through the fade: nothing is drawn until the floor shows.
  touch.Press({270.0f, 700.0f});
  Vantor::DrawMinigameManager* draw = nullptr;
  for (int i = 0; i < 60 * 5 && draw == nullptr; ++i) {
    touch.Tick();
    Frames(1);
    draw = dynamic_cast<Vantor::DrawMinigameManager*>(Current());
  }
  ASSERT_NE(draw, nullptr);
  EXPECT_EQ(ui->CurrentPanel()->GetType(),
            Vantor::UI::UIViewType::Of<Vantor::Scene::MainScene::UI::DrawMinigamePanel>());
  // Half the outline was drawn before the step: 167 of 334 points.
  EXPECT_EQ(draw->DrawnCount(), 167);
  ASSERT_TRUE(FXManager::IsFading());
  UntilVisible();
  EXPECT_LE(draw->DrawnCount(), 169);
  touch.Release();
  touch.Tick();
  Frames(1);

  Vantor::DrawBodyAutoplay player;
  bool celebrated = false;
  for (int i = 0; i < 60 * 12 && !celebrated; ++i) {
    if (Current() == draw && !FXManager::IsFading()) player.Play(*draw, touch, false);
    touch.Tick();
    Frames(1);
    celebrated = fx->EvidenceFoundAnimator().IsInState("Show");
  }
  ASSERT_TRUE(celebrated);
  EXPECT_TRUE(draw->IsComplete());
  EXPECT_EQ(draw->DrawnCount(), 334);
}

}  // namespace
}  // namespace drawtest
