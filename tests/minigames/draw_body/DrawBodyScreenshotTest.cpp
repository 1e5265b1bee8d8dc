/*
 * Plays draw-body steps and saves pictures at fixed moments for a person to judge; the assertions
 * mainly check that the pictures were saved and the drawing finished. One test takes its steps
 * from the game's own levels and rebuilds the scene for each, the other swaps the language before
 * the scene is built.
 */
#include <gtest/gtest.h>

#include <set>

#include "DrawBodyRig.h"
#include "content/GameAssets.h"

namespace drawtest {
namespace {

// Each shipped scene at its start, half drawn and at its end, drawn by the
// real software renderer at 540 x 960 into build/tests/draw-body-shots/, to be
// looked at whenever a floor, a shape or an outline changes.
class DrawBodyScreenshotTest : public DrawBodyRig {};

TEST_F(DrawBodyScreenshotTest, EveryShippedSceneAtItsStartHalfDrawnAndEnd) {
  std::vector<Vantor::MinigameTemplate> steps;
  std::set<std::string> shapes;
  for (const auto* list : {&content.assets.newLevels, &content.assets.secretLevels}) {
    for (const Vantor::CaseTemplate& level : *list) {
      for (const Vantor::MinigameTemplate& step : level.minigames) {
        if (step.kind != Vantor::MiniGameType::DrawBody) continue;
        // The .second of insert is false for a shape already seen, so the first step with a shape
        // stands for the rest.
        if (shapes.insert(step.SettingsAs<Vantor::DrawBodySettings>().shape).second) steps.push_back(step);
      }
    }
  }
  ASSERT_GE(steps.size(), 4u);
  bool first = true;
  for (const Vantor::MinigameTemplate& step : steps) {
    const std::string shape = step.SettingsAs<Vantor::DrawBodySettings>().shape;
    // Drops the folder and a four-character extension: "sprites/draw_body/shape_stairs.svg" has 34
    // characters and its last slash at 17, so 34 - 17 - 5 = 12 are taken, giving
    // "draw-shape_stairs".
    const std::string name =
        "draw-" + shape.substr(shape.rfind('/') + 1, shape.size() - shape.rfind('/') - 5);
    SCOPED_TRACE(name);
    if (!first) {
      TearDown();
      SetUp();
    }
    first = false;
    WithPictures();
    Start(step);
    RunSeconds(0.6f);
    ASSERT_TRUE(SaveScreenshot(name + "-start"));
    Press();
    DrawUntil(manager->PointCount() / 2);
    ASSERT_TRUE(SaveScreenshot(name + "-mid"));
    DrawUntil(manager->PointCount());
    ASSERT_TRUE(manager->IsComplete());
    Lift();
    RunSeconds(0.25f);
    ASSERT_TRUE(SaveScreenshot(name + "-burst"));
    // Ends about 1.27 s after completion, still inside the 1.5 s end delay.
    RunSeconds(1.0f);
    ASSERT_TRUE(SaveScreenshot(name + "-end"));
  }
}

TEST_F(DrawBodyScreenshotTest, TheFrenchTitleAndHintFitTheirBoxes) {
  // Resetting first destroys the old object before the new one is constructed; assignment alone
  // would reverse that order.
  texts.reset();
  texts = std::make_unique<engine::Localization>(CASEFILE_ASSETS_DIR "/i18n", "fr",
                                                 engine::NumberCulture::ForLanguage("fr"));
  WithPictures();
  Start(Square());
  RunSeconds(1.0f);
  EXPECT_EQ(panel->TitleText(), "TRACEZ LA SILHOUETTE");
  ASSERT_TRUE(SaveScreenshot("draw-square-fr-start"));
}

}  // namespace
}  // namespace drawtest
