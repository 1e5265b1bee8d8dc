/*
 * Plays the find-the-weapon step on the photo rig and checks what it reports. A test starts a step
 * with a chosen right index, lets the panel's entrance finish, taps a button at its screen point
 * and compares the heard list, which holds one bool per reported result. The settings test at the
 * end needs no rig: it feeds broken JSON to the reader and expects an error.
 */
#include <gtest/gtest.h>

#include "engine/core/ContentError.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "minigames/find/FindAutoplay.h"
#include "minigames/photo/PhotoRig.h"

namespace phototest {
namespace {

class FindMinigameTest : public PhotoRig {
 protected:
  void SetUp() override {
    PhotoRig::SetUp();
    BuildScene({0.0f, 0.0f});
  }
  engine::Vec2 ButtonOnScreen(int i) const {
    return touch.ScreenPointOfUI(static_cast<const engine::ui::RectTransform&>(
        findPanel->WeaponButtons()[static_cast<std::size_t>(i)]->GetTransform()));
  }
  void WaitForEntrance() {
    // The cap of 120 frames turns a panel that never settles into a failed assertion instead of a
    // hang. The ASSERT leaves only this helper; the calling test runs on.
    for (int i = 0; i < 120 && !findPanel->EntranceDone(); ++i) Run(1);
    ASSERT_TRUE(findPanel->EntranceDone());
  }
  int Bouncing() const {
    int count = 0;
    for (int i = 0; i < findPanel->WeaponCount(); ++i)
      count += findPanel->WeaponButtons()[static_cast<std::size_t>(i)]->isBouncing() ? 1 : 0;
    return count;
  }
};

TEST_F(FindMinigameTest, TheRightWeaponWinsAndAnyOtherLosesWithoutDelay) {
  // Index 1 is the right weapon, so tapping 1 must report true and tapping 3 must report false.
  for (int tapped : {1, 3}) {
    heard.clear();
    StartFind(/*trueIndex=*/1);
    WaitForEntrance();
    touch.Tap(ButtonOnScreen(tapped));
    Run(3);
    ASSERT_EQ(heard.size(), 1u) << "reported at once";
    EXPECT_EQ(heard[0], tapped == 1);
    // Both rounds share one rig, so the finished step is switched off before the next one starts.
    find->GetGameObject().SetActive(false);
    find = nullptr;
  }
}

TEST_F(FindMinigameTest, AfterFourAndAHalfSecondsOnlyTheRightWeaponBouncesAndKeepsOn) {
  StartFind(/*trueIndex=*/2);
  // The two waits bracket the 4.5 s mark: nothing bounces at 4.4 s, one button does at 4.6 s.
  RunSeconds(4.4f);
  EXPECT_EQ(Bouncing(), 0);
  RunSeconds(0.2f);
  EXPECT_EQ(Bouncing(), 1);
  EXPECT_TRUE(findPanel->WeaponButtons()[2]->isBouncing());
  // A wrong tap and a second chance: the hint is not withdrawn.
  touch.Tap(ButtonOnScreen(0));
  Run(3);
  ASSERT_EQ(heard, std::vector<bool>{false});
  // The test reopens the step by hand, since a finished step would not be waiting for a tap.
  Vantor::Level::minigameFinished = false;
  RunSeconds(1.0f);
  EXPECT_TRUE(findPanel->WeaponButtons()[2]->isBouncing());
  touch.Tap(ButtonOnScreen(2));
  Run(3);
  EXPECT_EQ(heard, (std::vector<bool>{false, true})) << "the same buttons take a new tap";
}

TEST_F(FindMinigameTest, ATapDuringAFadeReportsNothingAndTwoQuickTapsReportOnce) {
  StartFind(/*trueIndex=*/0);
  WaitForEntrance();
  fx->FadeIn();
  Run(1);
  ASSERT_TRUE(Vantor::FXManager::IsFading());
  // Calling the handler directly bypasses pointer input, so this checks the panel's own refusal
  // during a fade.
  findPanel->OnClickWeapon(0);
  EXPECT_EQ(findPanel->ReportedChoices(), 0);
  EXPECT_FALSE(Vantor::Level::minigameFinished);
  FadeOutFully();
  ASSERT_FALSE(Vantor::FXManager::IsFading());
  // The right weapon is tapped first, so the single result must be true and the tap on index 1
  // must add nothing.
  harness.Tap(ButtonOnScreen(0));
  harness.Tap(ButtonOnScreen(1));
  Run(3);
  EXPECT_EQ(heard, std::vector<bool>{true});
  EXPECT_EQ(findPanel->ReportedChoices(), 1);
  EXPECT_FALSE(findPanel->OnBackAction());
  EXPECT_EQ(find->GetMinigameType(), "Find");
}

TEST_F(FindMinigameTest, TheBuiltInPlayerTapsTheMatchOrToLoseAnotherOne) {
  for (bool lose : {false, true}) {
    heard.clear();
    StartFind(/*trueIndex=*/3);
    Vantor::FindAutoplay player;
    // Ends at the first result, or after 300 frames, when the comparison below fails on an empty
    // list.
    for (int i = 0; i < 300 && heard.empty(); ++i) {
      player.Play(*find, touch, lose);
      Run(1);
    }
    EXPECT_EQ(heard, std::vector<bool>{!lose});
    find->GetGameObject().SetActive(false);
    find = nullptr;
  }
}

TEST_F(FindMinigameTest, ThePhotoShownIsTheSnapshotTheEarlierPhotoStepFilled) {
  StartFind(/*trueIndex=*/1, /*textureIndex=*/2);
  // This compares texture pointers; the next check rules out a match between two nulls.
  EXPECT_EQ(findPanel->EvidenceRawImage().GetRenderTexture(), Vantor::EvidenceSnapshots::Get(2));
  EXPECT_NE(Vantor::EvidenceSnapshots::Get(2), nullptr);
}

TEST(FindSettingsTest, RefusesStepsItCannotPlayNamingTheField) {
  // With two weapons the valid indexes are 0 and 1, so the case with trueIndex 2 tests the first
  // value past the end.
  const nlohmann::json two = {"sprites/weapons/knife.svg", "sprites/weapons/rope.svg"};
  struct Bad {
    const char* name;
    nlohmann::json settings;
    const char* field;
  };
  const Bad cases[] = {
      {"one weapon",
       {{"weapons", {"sprites/weapons/knife.svg"}}, {"trueIndex", 0}, {"evidenceTextureIndex", 0}},
       "weapons"},
      {"right one out of range",
       {{"weapons", two}, {"trueIndex", 2}, {"evidenceTextureIndex", 0}},
       "trueIndex"},
      {"the same weapon twice",
       {{"weapons", {"sprites/weapons/knife.svg", "sprites/weapons/knife.svg"}},
        {"trueIndex", 0},
        {"evidenceTextureIndex", 0}},
       "weapons"},
      {"no snapshot", {{"weapons", two}, {"trueIndex", 0}}, "evidenceTextureIndex"},
      {"negative snapshot",
       {{"weapons", two}, {"trueIndex", 0}, {"evidenceTextureIndex", -1}},
       "evidenceTextureIndex"},
      {"unknown field",
       {{"weapons", two}, {"trueIndex", 0}, {"evidenceTextureIndex", 0}, {"hint", 1}},
       "hint"},
  };
  for (const Bad& bad : cases) {
    try {
      Vantor::FindSettings::Read(
          engine::ContentReader(bad.settings, "cases/test.json", "settings", CASEFILE_ASSETS_DIR));
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << bad.name << ": accepted";
    } catch (const engine::ContentError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("cases/test.json"), std::string::npos) << bad.name << ": " << message;
      EXPECT_NE(message.find(bad.field), std::string::npos) << bad.name << ": " << message;
    }
  }
}

}  // namespace
}  // namespace phototest
