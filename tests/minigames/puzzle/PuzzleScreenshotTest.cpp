/*
 * Reads four authored case files, lets the built-in player mend the Puzzle step of each, and saves
 * one picture before the first touch and one after the last snap. Each case gets a rebuilt
 * fixture, and its pictures are loaded before the scene and the step are created. The assertions
 * catch a step that was not finished or a picture that was not saved; how the pictures look is
 * left to the eye.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../collect/SceneStepRig.h"
#include "minigames/puzzle/PuzzleAutoplay.h"
#include "minigames/puzzle/PuzzleKind.h"
#include "minigames/puzzle/PuzzleMinigameManager.h"
#include "minigames/puzzle/PuzzleMinigamePanel.h"

namespace scenesteptest {
namespace {

using Vantor::PuzzleMinigameManager;
using Vantor::Scene::MainScene::UI::PuzzleMinigamePanel;

// Every shipped Puzzle room at its start and once its clues are found, drawn
// by the real software renderer at 540 x 960 into
// build/tests/scene-step-shots/, to be looked at whenever a picture changes.
class PuzzleScreenshotTest : public SceneStepRig {};

TEST_F(PuzzleScreenshotTest, EveryShippedPictureAtItsStartAndMended) {
  const char* cases[] = {"cold_coffee", "late_shift", "back_alley_deal", "the_red_lipstick"};
  bool first = true;
  for (const char* name : cases) {
    SCOPED_TRACE(name);
    // SetUp has already run for the first name.
    if (!first) {
      TearDown();
      SetUp();
    }
    first = false;
    std::ifstream file(std::string(CASEFILE_ASSETS_DIR) + "/cases/classic/" + name + ".json");
    const nlohmann::json authored = nlohmann::json::parse(file);
    WithPictures();
    PuzzleMinigamePanel* panel = nullptr;
    StartScene({0.0f, 0.0f}, [&](engine::Transform& canvas) {
      panel = &PuzzleMinigamePanel::Create(canvas, assets.get());
    });
    // The Puzzle step has to be the third in each listed case, as index 2 is fixed here.
    auto& manager = static_cast<PuzzleMinigameManager&>(
        StartStep(Vantor::PuzzleKind(), Vantor::MiniGameType::Puzzle, "Puzzle",
                  authored["minigames"][2]["settings"], {0, 0}));
    RunSeconds(1.0f);
    ASSERT_TRUE(SaveScreenshot(std::string("puzzle-") + name + "-start"));
    Vantor::PuzzleAutoplay player;
    for (int i = 0; i < 600 && !manager.Parts().empty(); ++i) {
      player.Play(manager, touch, false);
      Run(1);
    }
    ASSERT_TRUE(manager.Parts().empty());
    RunSeconds(0.5f);
    ASSERT_TRUE(SaveScreenshot(std::string("puzzle-") + name + "-done"));
    EXPECT_NE(panel, nullptr);
  }
}

}  // namespace
}  // namespace scenesteptest
