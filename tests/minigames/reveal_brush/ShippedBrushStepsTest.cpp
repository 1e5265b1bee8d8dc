#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RevealBrushRig.h"
#include "content/GameAssets.h"

namespace brushtest {
namespace {

// Every brush step the game ships, played by the built-in player on its own
// bench: it ends, and what it reveals is a picture of its type's pool, so the
// print or profile it finds is one the case's other steps can show.
class ShippedBrushStepsTest : public RevealBrushRig {};

TEST_F(ShippedBrushStepsTest, EveryShippedBrushStepRevealsPoolPicturesAndCanBeWon) {
  const std::vector<ShippedStep> steps = ShippedSteps(Vantor::MiniGameType::RevealBrush);
  ASSERT_GE(steps.size(), 4u);
  bool first = true;
  for (const ShippedStep& shipped : steps) {
    SCOPED_TRACE(shipped.caseTitle + " step " + std::to_string(shipped.index));
    const auto& settings = shipped.step.SettingsAs<Vantor::RevealBrushSettings>();
    const std::vector<std::string>& pool =
        settings.subKind == "DNA" ? content.assets.dnaSprites : content.assets.fingerprintSprites;
    for (const auto& trace : settings.traces)
      EXPECT_NE(std::find(pool.begin(), pool.end(), trace.picture), pool.end()) << trace.picture;
    if (!first) {
      TearDown();
      SetUp();
    }
    first = false;
    Start(shipped.step);
    Vantor::RevealBrushAutoplay player;
    for (int i = 0; i < 60 * 15 && finishedCount == 0; ++i) {
      player.Play(*manager, touch, false);
      Run(1);
    }
    EXPECT_EQ(finishedWin, std::optional<bool>(true));
    touch.Release();
    Run(1);
  }
}

}  // namespace
}  // namespace brushtest
