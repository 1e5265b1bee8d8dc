#include <gtest/gtest.h>

#include <array>

#include "AnalyseDNARig.h"
#include "engine/core/ContentError.h"
#include "minigames/analyse_dna/AnalyseDNAAutoplay.h"
#include "minigames/analyse_dna/DNAToReveal.h"
#include "minigames/analyse_dna/LiquidBar.h"
#include "minigames/analyse_dna/MetaballsRenderer.h"

namespace dnatest {
namespace {

using Vantor::LiquidBar;

class AnalyseDNAMinigameTest : public AnalyseDNARig {
 protected:
  // Presses of one colour as the panel passes them on, one a frame (the
  // tube's rate raised for speed).
  void Drops(int index, int count) {
    for (int i = 0; i < count; ++i) {
      panel->OnClickColorButton(index);
      Run(1);
    }
  }
  void FastStart() {
    Start();
    manager->SetSpawnRate(60.0f);
    Run(2);
  }
};

// The recipe 0.3 / 0.55 / 0.8, drops of 0.0075: layer 0 counts the starting
// film of 0.04 and is right from 0.3 to 0.4; layer 1 needs its own thickness
// within 0.1 of 0.25 and its top between 0.55 and 0.65.
TEST_F(AnalyseDNAMinigameTest, LayerHeightsDecideWhichLinesAreRight) {
  struct Case {
    int drops0, drops1;
    bool fine0, fine1;
    const char* why;
  };
  const Case cases[] = {
      {34, 0, false, false, "0.295: under the first line"},
      {35, 0, true, false, "0.3025: on the first line, film counted"},
      {47, 0, true, false, "0.3925: still within 0.1 above it"},
      {49, 0, false, false, "0.4075: too high"},
      {35, 34, true, true, "layer 1 0.255 thick, top 0.5575"},
      {35, 30, true, false, "layer 1 top 0.5275: under its line"},
      {47, 36, true, false, "layer 1 top 0.6625: past its window"},
      {21, 48, false, false, "layer 1 top 0.5575 but 0.36 thick"},
  };
  FastStart();
  for (const Case& c : cases) {
    manager->OnRetryButtonClicked();
    Settle();
    ASSERT_FLOAT_EQ(manager->TargetLiquidHeights()[0], AnalyseDNAMinigameManager::kStartFilm);
    Drops(0, c.drops0);
    Drops(1, c.drops1);
    Settle();
    EXPECT_EQ(manager->IsFine(0), c.fine0) << c.why;
    EXPECT_EQ(manager->IsFine(1), c.fine1) << c.why;
  }
}

TEST_F(AnalyseDNAMinigameTest, ColoursFeedTheirOwnLayersInAnyOrder) {
  FastStart();
  Drops(0, 36);
  Drops(1, 34);
  Drops(2, 33);
  Settle();
  const std::array<float, 3> inOrder = manager->TargetLiquidHeights();
  const std::array<float, 3> shown = manager->LiquidHeights();
  ASSERT_TRUE(manager->IsWon());

  // The same drops, top colour first and the others mixed.
  Start();
  manager->SetSpawnRate(60.0f);
  Run(2);
  Drops(2, 33);
  for (int i = 0; i < 34; ++i) {
    Drops(1, 1);
    Drops(0, 1);
  }
  Drops(0, 2);
  Settle();
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(manager->TargetLiquidHeights()[i], inOrder[i], 1e-5f) << "layer " << i;
    EXPECT_NEAR(manager->LiquidHeights()[i], shown[i], 1e-3f) << "layer " << i;
  }
  // The layers stack in index order: each renderer fills to the sum below it.
  EXPECT_NEAR(manager->LiquidHeightParameter(1), shown[0] + shown[1], 1e-3f);
  EXPECT_NEAR(manager->LiquidHeightParameter(2), shown[0] + shown[1] + shown[2], 1e-3f);
  EXPECT_TRUE(manager->IsWon());
}

TEST_F(AnalyseDNAMinigameTest, AFullTubeRefusesDropsUntilItIsEmptied) {
  FastStart();
  Drops(2, 130);
  Settle();
  ASSERT_TRUE(manager->IsFull());
  const int spawned = manager->DropletsSpawned();
  const int refused = manager->RefusedPresses();
  manager->SetSpawnRate(5.0f);
  Settle();
  for (int index = 0; index < 3; ++index) Pour(index, 2);
  EXPECT_EQ(manager->DropletsSpawned(), spawned);
  EXPECT_EQ(manager->RefusedPresses(), refused + 6);
  EXPECT_EQ(panel->HintText(), "The tube is full: empty it and try again");

  touch.Tap(ButtonPoint(panel->RetryButton()));
  Run(2);
  EXPECT_TRUE(panel->IsEmptying());
  Pour(0, 1);  // ignored while it empties
  EXPECT_EQ(manager->DropletsSpawned(), spawned);
  Settle();
  EXPECT_FALSE(manager->IsFull());
  EXPECT_FALSE(panel->IsEmptying());
  Pour(0, 1);
  EXPECT_EQ(manager->DropletsSpawned(), spawned + 1);
}

// The droplets fall by physics and end at the liquid's surface; the tube
// resets only once they all have, and half a second later.
TEST_F(AnalyseDNAMinigameTest, EmptyingWaitsForTheFallingDroplets) {
  Start();
  RunSeconds(0.5f);
  Pour(1, 3);
  touch.Tap(ButtonPoint(panel->ColorButton(1)));
  Run(2);
  ASSERT_EQ(manager->DropletsSpawned(), 4);
  ASSERT_GT(manager->DropletsInFlight(), 0);
  manager->OnRetryButtonClicked();
  int frames = 0;
  while (manager->DropletsInFlight() > 0 && frames < 120) {
    Run(1);
    ++frames;
    EXPECT_TRUE(manager->IsEmptying());
  }
  ASSERT_EQ(manager->DropletsInFlight(), 0) << "droplets never reached the liquid";
  RunSeconds(0.4f);
  EXPECT_TRUE(manager->IsEmptying());
  // Every pour made before the retry has counted before the reset.
  EXPECT_NEAR(manager->TargetLiquidHeights()[1], 4 * AnalyseDNAMinigameManager::kDropHeight, 1e-5f);
  RunSeconds(0.2f);
  EXPECT_FALSE(manager->IsEmptying());
  EXPECT_EQ(manager->TargetLiquidHeights(), (std::array<float, 3>{0.04f, 0.0f, 0.0f}));
}

TEST_F(AnalyseDNAMinigameTest, ASecondPressWithinATenthOfASecondMakesNoDroplet) {
  Start();
  RunSeconds(0.5f);
  touch.Tap(ButtonPoint(panel->ColorButton(0)));
  Run(2);
  EXPECT_EQ(manager->DropletsSpawned(), 1);
  touch.Tap(ButtonPoint(panel->ColorButton(0)));
  Run(2);
  EXPECT_EQ(manager->DropletsSpawned(), 1) << "0.07 s after the first: not queued, dropped";
  Run(4);
  touch.Tap(ButtonPoint(panel->ColorButton(2)));
  Run(2);
  EXPECT_EQ(manager->DropletsSpawned(), 2);
}

TEST_F(AnalyseDNAMinigameTest, HoldingAColourPoursAtTheDropRate) {
  Start();
  RunSeconds(0.5f);
  touch.Hold(ButtonPoint(panel->ColorButton(1)), 1.3f);
  RunSeconds(1.5f);
  // One at the press... no: clicks come after the hold delay, every 0.1 s.
  EXPECT_GE(manager->DropletsSpawned(), 9);
  EXPECT_LE(manager->DropletsSpawned(), 12);
  Settle();
  EXPECT_NEAR(manager->TargetLiquidHeights()[1],
              manager->DropletsSpawned() * AnalyseDNAMinigameManager::kDropHeight, 1e-5f);
}

// Once every line is right the step wins once; the case hears it 3.5 s later,
// with the lines, the DNA picture, the liquid and the face on their timeline.
TEST_F(AnalyseDNAMinigameTest, TheWinIsDetectedOnceAndReportedThreeAndAHalfSecondsLater) {
  int hideBars = 0;
  auto hidden = AnalyseDNAMinigameManager::onWinHidebars.Subscribe([&hideBars] { ++hideBars; });
  FastStart();
  Drops(0, 36);
  Drops(1, 34);
  Drops(2, 33);
  int wonAt = -1;
  for (int i = 0; i < 120 && wonAt < 0; ++i) {
    Run(1);
    if (manager->IsWon()) wonAt = frame;
  }
  ASSERT_GE(wonAt, 0);
  EXPECT_TRUE(manager->DNAObject().GetGameObject().ActiveSelf());
  RunSeconds(0.45f);
  EXPECT_FALSE(manager->DNAObject().Blending());
  RunSeconds(0.6f);  // 1.05 s
  EXPECT_TRUE(manager->DNAObject().Blending());
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(manager->Bar(i).ShownColor().a, 0.0f, 0.02f) << "line " << i;
  EXPECT_NEAR(manager->Metaballs().Alpha(), 1.0f, 0.05f);
  RunSeconds(0.75f);  // 1.8 s: the liquid half faded
  EXPECT_NEAR(manager->Metaballs().Alpha(), 0.5f, 0.06f);
  RunSeconds(0.6f);  // 2.4 s
  EXPECT_FALSE(panel->RevealShown());
  RunSeconds(0.2f);  // 2.6 s
  EXPECT_TRUE(panel->RevealShown());
  EXPECT_FLOAT_EQ(manager->Metaballs().Alpha(), 0.0f);
  // More drops and frames change nothing.
  Drops(0, 3);
  RunSeconds(3.0f);
  EXPECT_EQ(finishedCount, 1);
  EXPECT_EQ(hideBars, 1);
  EXPECT_EQ(finishedWin, std::optional<bool>(true));
  EXPECT_NEAR(finishedAtFrame - wonAt, 210, 2);
}

TEST_F(AnalyseDNAMinigameTest, NoButtonWorksDuringAScreenFade) {
  Start();
  RunSeconds(0.5f);
  fx->FadeIn(0.0f);
  Run(1);
  ASSERT_TRUE(Vantor::FXManager::IsFading());
  for (int index = 0; index < 3; ++index) Pour(index, 1);
  touch.Tap(ButtonPoint(panel->RetryButton()));
  Run(2);
  EXPECT_EQ(manager->DropletsSpawned(), 0);
  EXPECT_FALSE(panel->IsEmptying());
  EXPECT_FALSE(manager->IsEmptying());
}

// The continue video's second chance gives the step a playable, emptied tube:
// the current step through its panel, a step already won without touching it.
TEST_F(AnalyseDNAMinigameTest, ASecondChanceRestoresAnEmptiedPlayableTube) {
  FastStart();
  Drops(2, 130);
  Settle();
  ASSERT_TRUE(manager->IsFull());
  Vantor::Level::minigameFinished = true;  // as after a loss
  Vantor::Scene::MainScene::UI::LoseRVPopup::onSecondChanceGranted.Invoke();
  EXPECT_FALSE(Vantor::Level::minigameFinished);
  EXPECT_TRUE(panel->IsEmptying());
  Settle();
  EXPECT_FALSE(panel->IsEmptying());
  EXPECT_EQ(manager->TargetLiquidHeights(), (std::array<float, 3>{0.04f, 0.0f, 0.0f}));
  const int spawned = manager->DropletsSpawned();
  manager->OnColorButtonClicked(0);
  EXPECT_EQ(manager->DropletsSpawned(), spawned + 1);

  // Won, then left behind by the case: a later step's second chance empties it quietly.
  Settle();
  manager->OnRetryButtonClicked();
  Settle();
  Drops(0, 36);
  Drops(1, 34);
  Drops(2, 33);
  RunSeconds(4.0f);
  ASSERT_TRUE(manager->IsWon());
  host->SetActive(false);
  Vantor::Level::minigameFinished = false;
  Vantor::Scene::MainScene::UI::LoseRVPopup::onSecondChanceGranted.Invoke();
  EXPECT_FALSE(manager->IsWon());
  EXPECT_FALSE(manager->IsEmptying());
  EXPECT_FALSE(panel->IsEmptying());
  EXPECT_FALSE(manager->DNAObject().GetGameObject().ActiveSelf());
  EXPECT_EQ(manager->TargetLiquidHeights(), (std::array<float, 3>{0.04f, 0.0f, 0.0f}));
  EXPECT_FLOAT_EQ(manager->Metaballs().Alpha(), 1.0f);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(manager->Bar(i).IsFinished());
}

// The built-in player, by the buttons alone, fills the tube right; on the
// defeat path it first overfills, is refused, and empties the tube.
TEST_F(AnalyseDNAMinigameTest, TheBuiltInPlayerFillsTheTubeRightOrOverfillsItFirst) {
  for (const bool lose : {false, true}) {
    Start(Recipe({0.2f, 0.45f, 0.75f}));
    finishedCount = 0;
    Vantor::AnalyseDNAAutoplay player;
    for (int i = 0; i < 60 * 60 && finishedCount == 0; ++i) {
      if (!Vantor::Level::minigameFinished) player.Play(*manager, touch, lose);
      Run(1);
    }
    EXPECT_EQ(finishedWin, std::optional<bool>(true)) << (lose ? "defeat path" : "plain");
    EXPECT_EQ(player.Overfilled(), lose);
    EXPECT_EQ(manager->RefusedPresses() > 0, lose);
    touch.Tick();
    Vantor::Level::minigameFinished = false;
  }
}

// Left alone, the panel points at what the tube needs: the first layer not
// yet right, or emptying once a layer stands past its line's window.
TEST_F(AnalyseDNAMinigameTest, AnIdleTubePointsAtTheNextMove) {
  FastStart();
  Drops(0, 36);
  Settle();
  EXPECT_EQ(manager->NextMove(), 1);
  RunSeconds(AnalyseDNAMinigameManager::kIdleHintSeconds);
  EXPECT_TRUE(panel->ColorButton(1).isBouncing());
  EXPECT_FALSE(panel->RetryButton().isBouncing());
  Drops(1, 60);
  Settle();
  EXPECT_EQ(manager->NextMove(), -1) << "layer 1 tops out past 0.65";
  EXPECT_FALSE(panel->ColorButton(1).isBouncing());
  RunSeconds(AnalyseDNAMinigameManager::kIdleHintSeconds);
  EXPECT_TRUE(panel->RetryButton().isBouncing());
  EXPECT_EQ(panel->HintText(), "A layer is past its line: empty the tube");
}

TEST(AnalyseDNASettingsTest, RefusesRecipesThatCannotBePoured) {
  const auto read = [](nlohmann::json recipe, nlohmann::json colors = nullptr) {
    nlohmann::json settings = {{"recipe", std::move(recipe)},
                               {"sample", "sprites/analyse_dna/sample_cup.svg"},
                               {"dna", "sprites/dna/dna_04.svg"},
                               {"face", "sprites/suspects/portrait_06.svg"}};
    if (!colors.is_null()) settings["colors"] = std::move(colors);
    return Vantor::AnalyseDNASettings::Read(
        engine::ContentReader(settings, "cases/test.json", "settings", CASEFILE_ASSETS_DIR));
  };
  EXPECT_NO_THROW(read({0.3, 0.55, 0.8}));
  EXPECT_EQ(read({0.3, 0.55, 0.8}, {"yellow", "blue", "orange"})->colors, (std::array<int, 3>{2, 0, 1}));
  for (const nlohmann::json& bad : {nlohmann::json{0.3, 0.55}, nlohmann::json{0.1, 0.3, 0.6},
                                    nlohmann::json{0.3, 0.35, 0.6}, nlohmann::json{0.3, 0.55, 0.9}}) {
    EXPECT_THROW(read(bad), engine::ContentError) << bad.dump();
  }
  EXPECT_THROW(read({0.3, 0.55, 0.8}, {"blue", "blue", "orange"}), engine::ContentError);
}

}  // namespace
}  // namespace dnatest
