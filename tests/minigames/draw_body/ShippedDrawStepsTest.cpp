#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "DrawBodyRig.h"
#include "content/GameAssets.h"

namespace drawtest {
namespace {

// Every chalk step the game ships: played by the built-in player on its own
// floor it ends in a win, the object it reveals is a weapon of the pool, and
// the shipped steps between them trace at least four different scenes.
class ShippedDrawStepsTest : public DrawBodyRig {
 protected:
  struct Shipped {
    std::string caseTitle;
    int index;
    Vantor::MinigameTemplate step;
  };

  std::vector<Shipped> DrawSteps() const {
    std::vector<Shipped> found;
    const Vantor::GameAssets& tables = content.assets;
    for (const auto* list :
         {&tables.newLevels, &tables.famousLevels, &tables.vipLevels, &tables.secretLevels}) {
      for (const Vantor::CaseTemplate& level : *list) {
        for (std::size_t i = 0; i < level.minigames.size(); ++i) {
          if (level.minigames[i].kind == Vantor::MiniGameType::DrawBody)
            found.push_back({level.caseType, static_cast<int>(i), level.minigames[i]});
        }
      }
    }
    return found;
  }
};

TEST_F(ShippedDrawStepsTest, EveryShippedChalkStepIsWonAndRevealsAWeaponOfThePool) {
  const std::vector<Shipped> steps = DrawSteps();
  ASSERT_GE(steps.size(), 4u);
  std::set<std::string> shapes;
  bool first = true;
  for (const Shipped& shipped : steps) {
    SCOPED_TRACE(shipped.caseTitle + " step " + std::to_string(shipped.index));
    const auto& settings = shipped.step.SettingsAs<Vantor::DrawBodySettings>();
    shapes.insert(settings.shape);
    const auto& pool = content.assets.weaponSprites;
    EXPECT_NE(std::find(pool.begin(), pool.end(), settings.weapon), pool.end()) << settings.weapon;
    if (!first) {
      TearDown();
      SetUp();
    }
    first = false;
    Start(shipped.step);
    Vantor::DrawBodyAutoplay player;
    for (int i = 0; i < 60 * 10 && finishedCount == 0; ++i) {
      player.Play(*manager, touch, false);
      Run(1);
    }
    EXPECT_EQ(finishedWin, std::optional<bool>(true));
    EXPECT_TRUE(manager->Weapon().ActiveSelf());
  }
  EXPECT_GE(shapes.size(), 4u);
}

}  // namespace
}  // namespace drawtest
