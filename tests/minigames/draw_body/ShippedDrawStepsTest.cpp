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
class ShippedDrawStepsTest : public DrawBodyRig {};

TEST_F(ShippedDrawStepsTest, EveryShippedChalkStepIsWonAndRevealsAWeaponOfThePool) {
  const std::vector<ShippedStep> steps = ShippedSteps(Vantor::MiniGameType::DrawBody);
  ASSERT_GE(steps.size(), 4u);
  std::set<std::string> shapes;
  bool first = true;
  for (const ShippedStep& shipped : steps) {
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
