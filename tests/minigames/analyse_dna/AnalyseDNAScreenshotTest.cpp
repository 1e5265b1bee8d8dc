#include <gtest/gtest.h>

#include "AnalyseDNARig.h"
#include "engine/render/Image.h"
#include "minigames/analyse_dna/MetaballsRenderer.h"

namespace dnatest {
namespace {

// The tube as the player sees it at the start, while droplets fall into the
// layers, and at the end with the face; the pictures land in
// analyse-dna-shots/ of the working folder to be looked at.
class AnalyseDNAScreenshotTest : public AnalyseDNARig {};

// The liquid's look draws in the layer colours: some pixels of the recoloured
// picture carry each colour once its layer is poured.
bool ShowsColour(const engine::Image& picture, engine::Color colour) {
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      const engine::Color c = picture.PixelAt(x, y);
      if (c.a > 0.9f && std::abs(c.r - colour.r) < 0.02f && std::abs(c.g - colour.g) < 0.02f &&
          std::abs(c.b - colour.b) < 0.02f)
        return true;
    }
  }
  return false;
}

TEST_F(AnalyseDNAScreenshotTest, StartPouringAndEnd) {
  WithPictures();
  Start();
  RunSeconds(1.0f);
  EXPECT_TRUE(SaveScreenshot("dna-start"));
  const auto colours = manager->LevelColors();
  EXPECT_TRUE(ShowsColour(manager->Metaballs().LastPicture(), colours[0])) << "the starting film";

  manager->SetSpawnRate(60.0f);
  for (int i = 0; i < 36; ++i) {
    manager->OnColorButtonClicked(0);
    Run(1);
  }
  for (int i = 0; i < 20; ++i) {
    manager->OnColorButtonClicked(1);
    Run(1);
  }
  manager->SetSpawnRate(5.0f);
  Settle();
  touch.Hold(ButtonPoint(panel->ColorButton(2)), 1.0f);
  RunSeconds(0.7f);
  ASSERT_GT(manager->DropletsInFlight(), 0);
  EXPECT_TRUE(SaveScreenshot("dna-pouring"));
  EXPECT_TRUE(ShowsColour(manager->Metaballs().LastPicture(), colours[1]));
  EXPECT_TRUE(ShowsColour(manager->Metaballs().LastPicture(), colours[2])) << "the falling droplets";

  manager->SetSpawnRate(60.0f);
  RunSeconds(1.0f);
  for (int i = 0; i < 14; ++i) {
    manager->OnColorButtonClicked(1);
    Run(1);
  }
  const float missing = 0.84f - manager->TargetLiquidHeights()[0] - manager->TargetLiquidHeights()[1] -
                        manager->TargetLiquidHeights()[2];
  for (int i = 0; i * AnalyseDNAMinigameManager::kDropHeight < missing; ++i) {
    manager->OnColorButtonClicked(2);
    Run(1);
  }
  RunSeconds(1.2f);
  ASSERT_TRUE(manager->IsWon());
  EXPECT_TRUE(SaveScreenshot("dna-won-lines-gone"));
  RunSeconds(1.8f);
  EXPECT_TRUE(SaveScreenshot("dna-end"));
}

}  // namespace
}  // namespace dnatest
