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
class ShippedBrushStepsTest : public RevealBrushRig {
 protected:
  struct Shipped {
    std::string caseTitle;
    int index;
    Vantor::MinigameTemplate step;
  };

  std::vector<Shipped> BrushSteps() const {
    std::vector<Shipped> found;
    const Vantor::GameAssets& tables = content.assets;
    for (const auto* list :
         {&tables.newLevels, &tables.famousLevels, &tables.vipLevels, &tables.secretLevels}) {
      for (const Vantor::CaseTemplate& level : *list) {
        for (std::size_t i = 0; i < level.minigames.size(); ++i) {
          if (level.minigames[i].kind == Vantor::MiniGameType::RevealBrush)
            found.push_back({level.caseType, static_cast<int>(i), level.minigames[i]});
        }
      }
    }
    return found;
  }
};

TEST_F(ShippedBrushStepsTest, EveryShippedBrushStepRevealsPoolPicturesAndCanBeWon) {
  const std::vector<Shipped> steps = BrushSteps();
  ASSERT_GE(steps.size(), 4u);
  bool first = true;
  for (const Shipped& shipped : steps) {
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
