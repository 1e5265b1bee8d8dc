/*
 * Plays a whole case in the main scene to check that a brushed fingerprint is turned into the
 * suspect's card. The fixture assembles a four-step case in memory and opens the scene with it.
 * The test then finishes the scripted steps directly, lets the autoplayer work the brush through
 * simulated touch, and watches the effects manager for the conversion animation. The face step
 * only has to follow the brush; the test ends before playing it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cases/FXManager.h"
#include "cases/GameManager.h"
#include "cases/Level.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "harness/InCaseRig.h"
#include "input/InputManager.h"
#include "input/SlideArea.h"
#include "minigames/extra_kinds/scripted/ScriptedMinigameManager.h"
#include "minigames/extra_kinds/scripted/ScriptedSettings.h"
#include "minigames/reveal_brush/RevealBrushAutoplay.h"
#include "minigames/reveal_brush/RevealBrushMinigameManager.h"
#include "minigames/reveal_brush/RevealBrushMinigamePanel.h"
#include "minigames/reveal_brush/RevealBrushSettings.h"
#include "minigames/snapface/SnapfaceSettings.h"
#include "ui/MainSceneUIManager.h"

namespace brushtest {
namespace {

using Vantor::CaseTemplate;
using Vantor::FXManager;
using Vantor::GameManager;
using Vantor::MinigameTemplate;
using Vantor::RevealBrushMinigameManager;

// Parses inline JSON through the same settings readers a case file would use. Any kind other than
// "RevealBrush" is read as Snapface settings, so a third kind needs its own branch here.
std::shared_ptr<const Vantor::AMinigameSettings> Read(const std::string& kind,
                                                      const nlohmann::json& settings) {
  const engine::ContentReader reader(settings, "cases/test.json", "settings", CASEFILE_ASSETS_DIR);
  if (kind == "RevealBrush") return Vantor::RevealBrushSettings::Read(reader);
  return Vantor::SnapfaceSettings::Read(reader);
}

// Two scripted steps, the brush as step 2 and the culprit's face as step 3,
// in the main scene as the game builds it: the brush's screen is the one the
// game registers, and the case turns its clue into the suspect's card.
class RevealBrushInCaseTest : public harness::InCaseRig {
 protected:
  void SetUp() override {
    InCaseRig::SetUp();
    CaseTemplate brushCase;
    brushCase.caseType = "The Shattered Glass";
    brushCase.characterName = "Vera Sloane";
    brushCase.characterSprite = "sprites/suspects/portrait_05.svg";
    // Steps stand 20 units apart: the scripted ones at 0 and 20, then the brush at 40 and the face
    // at 60.
    for (int i = 0; i < 2; ++i) brushCase.minigames.push_back(ScriptedAt(20.0f * static_cast<float>(i)));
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
    OpenMainScene(std::move(brushCase));
  }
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
  // The cast gives null for any other kind of step, so this also proves that two wins led to the
  // brush.
  auto* brush = dynamic_cast<RevealBrushMinigameManager*>(Current());
  ASSERT_NE(brush, nullptr);
  EXPECT_EQ(ui->CurrentPanel()->GetType(),
            Vantor::UI::UIViewType::Of<Vantor::Scene::MainScene::UI::RevealBrushMinigamePanel>());
  EXPECT_EQ(RevealBrushMinigameManager::attachedUI->TitleText(), "DUST FOR FINGERPRINTS");

  Vantor::RevealBrushAutoplay player;
  bool converted = false;
  // Gives up after 900 frames, so a conversion that never starts fails the assertion below instead
  // of hanging.
  for (int i = 0; i < 60 * 15 && !converted; ++i) {
    // The step is touched only while it is still the current one and no fade is running; the loop
    // goes on past its end, waiting for the card.
    if (Current() == brush && !FXManager::IsFading()) player.Play(*brush, touch, false);
    touch.Tick();
    Frames(1);
    converted = fx->ConvertToSuspectAnimator().IsInState("Show");
  }
  ASSERT_TRUE(converted);
  // Both traces use this picture, so the order in which they are brushed doesn't matter.
  EXPECT_EQ(fx->ClueSlot().GetSprite().name, "sprites/fingerprints/fingerprint_06.svg");
}

}  // namespace
}  // namespace brushtest
