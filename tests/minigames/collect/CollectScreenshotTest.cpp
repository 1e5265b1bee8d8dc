/*
 * Plays each listed case's first minigame with the autoplay and saves a picture before and after.
 * The case file is parsed, the renderer and scene are set up, and the step is started from the
 * authored settings. The pictures are for people to judge; the test itself checks that they were
 * saved, that no clue remains and that every slot was filled.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "SceneStepRig.h"
#include "minigames/collect/CollectAutoplay.h"
#include "minigames/collect/CollectKind.h"
#include "minigames/collect/CollectMinigameManager.h"
#include "minigames/collect/CollectMinigamePanel.h"

namespace scenesteptest {
namespace {

using Vantor::CollectMinigameManager;
using Vantor::Scene::MainScene::UI::CollectMinigamePanel;

// Every shipped Collect room at its start and once its clues are found, drawn
// by the real software renderer at 540 x 960 into
// build/tests/scene-step-shots/, to be looked at whenever a room changes.
class CollectScreenshotTest : public SceneStepRig {};

TEST_F(CollectScreenshotTest, EveryShippedRoomAtItsStartAndDone) {
  const char* cases[] = {"cold_coffee", "late_shift", "back_alley_deal", "the_red_lipstick"};
  bool first = true;
  for (const char* name : cases) {
    SCOPED_TRACE(name);
    // The test framework sets up the first room and tears down the last, so this pair runs only
    // between rooms.
    if (!first) {
      TearDown();
      SetUp();
    }
    first = false;
    std::ifstream file(std::string(CASEFILE_ASSETS_DIR) + "/cases/classic/" + name + ".json");
    const nlohmann::json authored = nlohmann::json::parse(file);
    // Must come before StartScene, whose callback hands assets to the panel.
    WithPictures();
    CollectMinigamePanel* panel = nullptr;
    StartScene({0.0f, 0.0f}, [&](engine::Transform& canvas) {
      panel = &CollectMinigamePanel::Create(canvas, assets.get());
    });
    // Relies on the Collect step being the first minigame in each case file.
    auto& manager = static_cast<CollectMinigameManager&>(
        StartStep(Vantor::CollectKind(), Vantor::MiniGameType::Collect, "Collect",
                  authored["minigames"][0]["settings"], {0, 0}));
    RunSeconds(1.0f);
    ASSERT_TRUE(SaveScreenshot(std::string("collect-") + name + "-start"));
    Vantor::CollectAutoplay player;
    // Stops at the last pick, not at the step's end, so the second picture is taken six frames
    // later.
    for (int i = 0; i < 600 && manager.RemainingClueCount() > 0; ++i) {
      player.Play(manager, touch, false);
      Run(1);
    }
    ASSERT_EQ(manager.RemainingClueCount(), 0);
    Run(6);
    ASSERT_TRUE(SaveScreenshot(std::string("collect-") + name + "-done"));
    EXPECT_EQ(panel->CollectedCount(), panel->SlotCount());
  }
}

}  // namespace
}  // namespace scenesteptest
