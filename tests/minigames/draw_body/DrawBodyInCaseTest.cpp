#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cases/FXManager.h"
#include "cases/GameManager.h"
#include "cases/Level.h"
#include "engine/animation/Animator.h"
#include "harness/InCaseRig.h"
#include "minigames/draw_body/DrawBodyAutoplay.h"
#include "minigames/draw_body/DrawBodySettings.h"
#include "minigames/draw_body/DrawMinigameManager.h"
#include "minigames/draw_body/DrawMinigamePanel.h"
#include "minigames/extra_kinds/scripted/ScriptedMinigameManager.h"
#include "minigames/extra_kinds/scripted/ScriptedSettings.h"
#include "ui/MainSceneUIManager.h"

namespace drawtest {
namespace {

using Vantor::FXManager;
using Vantor::GameManager;
using Vantor::MinigameTemplate;

// A scripted step, the chalk as step 1 and a scripted step after it, in the
// main scene as the game builds it: the chalk's screen is the one the game
// registers, and the case celebrates the evidence found after it.
class DrawBodyInCaseTest : public harness::InCaseRig {
 protected:
  void SetUp() override {
    InCaseRig::SetUp();
    Vantor::CaseTemplate drawCase;
    drawCase.caseType = "The Last Step";
    drawCase.characterName = "Ivo Marchetti";
    drawCase.characterSprite = "sprites/suspects/portrait_07.svg";
    drawCase.minigames.push_back(ScriptedAt(0.0f));
    const nlohmann::json settings = {{"floor", "sprites/draw_body/floor_stairs.svg"},
                                     {"shape", "sprites/draw_body/shape_stairs.svg"},
                                     {"path", {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}},
                                     {"weapon", "sprites/weapons/candlestick.svg"},
                                     {"initialCompletion", 0.5}};
    drawCase.minigames.push_back(StepAt(20.0f, Vantor::MiniGameType::DrawBody, "DrawBody",
                                        Vantor::DrawBodySettings::Read(engine::ContentReader(
                                            settings, "cases/test.json", "settings", CASEFILE_ASSETS_DIR))));
    drawCase.minigames.push_back(ScriptedAt(40.0f));
    OpenMainScene(std::move(drawCase));
  }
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
