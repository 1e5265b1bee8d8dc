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
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "input/InputManager.h"
#include "input/SlideArea.h"
#include "minigames/TestMinigameKinds.h"
#include "minigames/common/MinigameManagerFactory.h"
#include "minigames/extra_kinds/scripted/ScriptedMinigameManager.h"
#include "minigames/extra_kinds/scripted/ScriptedMinigamePanel.h"
#include "minigames/extra_kinds/scripted/ScriptedSettings.h"
#include "minigames/reveal_brush/RevealBrushAutoplay.h"
#include "minigames/reveal_brush/RevealBrushMinigameManager.h"
#include "minigames/reveal_brush/RevealBrushMinigamePanel.h"
#include "minigames/reveal_brush/RevealBrushSettings.h"
#include "harness/HarnessTouch.h"
#include "minigames/snapface/SnapfaceSettings.h"
#include "ui/MainSceneUIManager.h"

namespace brushtest {
namespace {

using Vantor::CaseTemplate;
using Vantor::FXManager;
using Vantor::GameManager;
using Vantor::MinigameTemplate;
using Vantor::RevealBrushMinigameManager;

MinigameTemplate StepAt(float x, Vantor::MiniGameType kind, const char* name,
                        std::shared_ptr<const Vantor::AMinigameSettings> settings) {
  MinigameTemplate step;
  step.kind = kind;
  step.kindName = name;
  step.position = {x, 0.0f, 0.0f};
  step.settings = std::move(settings);
  return step;
}

std::shared_ptr<const Vantor::AMinigameSettings> Read(const std::string& kind,
                                                      const nlohmann::json& settings) {
  const engine::ContentReader reader(settings, "cases/test.json", "settings", CASEFILE_ASSETS_DIR);
  if (kind == "RevealBrush") return Vantor::RevealBrushSettings::Read(reader);
  return Vantor::SnapfaceSettings::Read(reader);
}

// Two scripted steps, the brush as step 2 and the culprit's face as step 3,
// in the main scene as the game builds it: the brush's screen is the one the
// game registers, and the case turns its clue into the suspect's card.
class RevealBrushInCaseTest : public apptest::RootRig {
 protected:
  void SetUp() override {
    RootRig::SetUp();
    tweens = std::make_unique<engine::TweenManager>(&harness.App());
    harness.App().AddSystem(pointerEvents);
    texts = std::make_unique<engine::Localization>(CASEFILE_ASSETS_DIR "/i18n", "en",
                                                   engine::NumberCulture::ForLanguage("en"));
    CaseTemplate brushCase;
    brushCase.caseType = "The Shattered Glass";
    brushCase.characterName = "Vera Sloane";
    brushCase.characterSprite = "sprites/suspects/portrait_05.svg";
    for (int i = 0; i < 2; ++i) {
      auto scripted = std::make_shared<Vantor::ScriptedSettings>();
      scripted->reportAs = "Choice";
      brushCase.minigames.push_back(
          StepAt(20.0f * static_cast<float>(i), Vantor::ScriptedSettings::kType, "Scripted", scripted));
    }
    brushCase.minigames.push_back(StepAt(
        40.0f, Vantor::MiniGameType::RevealBrush, "RevealBrush",
        Read("RevealBrush",
             {{"type", "Fingerprint"},
              {"object", "sprites/reveal_brush/glass.svg"},
              {"traces",
               {{{"picture", "sprites/fingerprints/fingerprint_06.svg"}, {"position", {-0.3, 0.9}}},
                {{"picture", "sprites/fingerprints/fingerprint_06.svg"}, {"position", {0.4, -0.9}}}}}})));
    brushCase.minigames.push_back(
        StepAt(60.0f, Vantor::MiniGameType::Snapface, "Snapface",
               Read("Snapface", {{"type", "Face"},
                                 {"targetSprite", "sprites/faces/face_05.svg"},
                                 {"finalFaceSprite", "sprites/suspects/portrait_05.svg"}})));
    content.assets.newLevels.push_back(std::move(brushCase));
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
  // Frames until the screen shows the scene again.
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

TEST_F(RevealBrushInCaseTest, TheBrushedPrintBecomesTheSuspectsCardBeforeTheFace) {
  Launch();
  UntilVisible();
  for (int i = 0; i < 2; ++i) {
    ASSERT_NE(Vantor::ScriptedMinigameManager::Current(), nullptr);
    Vantor::ScriptedMinigameManager::Current()->FinishNow(true, 0.0f);
    Frames(5);
    UntilVisible();
  }
  auto* brush = dynamic_cast<RevealBrushMinigameManager*>(Current());
  ASSERT_NE(brush, nullptr);
  EXPECT_EQ(ui->CurrentPanel()->GetType(),
            Vantor::UI::UIViewType::Of<Vantor::Scene::MainScene::UI::RevealBrushMinigamePanel>());
  EXPECT_EQ(RevealBrushMinigameManager::attachedUI->TitleText(), "DUST FOR FINGERPRINTS");

  Vantor::RevealBrushAutoplay player;
  bool converted = false;
  for (int i = 0; i < 60 * 15 && !converted; ++i) {
    if (Current() == brush && !FXManager::IsFading()) player.Play(*brush, touch, false);
    touch.Tick();
    Frames(1);
    converted = fx->ConvertToSuspectAnimator().IsInState("Show");
  }
  ASSERT_TRUE(converted);
  EXPECT_EQ(fx->ClueSlot().GetSprite().name, "sprites/fingerprints/fingerprint_06.svg");
}

}  // namespace
}  // namespace brushtest
