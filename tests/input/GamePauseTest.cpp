/*
 * Checks that game time stays at scale 0 while at least one hold is alive, and that the scale
 * comes back with the last one. Each test takes holds through GamePause's static calls and reads
 * the effect from the engine's time scale. That state is shared, so the fixture resets it around
 * each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "harness/HeadlessHarness.h"
#include "input/GamePause.h"

namespace Vantor {
namespace {

class GamePauseTest : public ::testing::Test {
 protected:
  // The harness member is built before this body and destroyed after the destructor's, so both
  // resets run with a live application.
  GamePauseTest() { GamePause::Reset(); }
  ~GamePauseTest() override { GamePause::Reset(); }

  static float Scale() { return engine::Time::TimeScale(); }

  harness::HeadlessHarness harness;  // a fresh application: time scale 1
};

TEST_F(GamePauseTest, GameTimeStandsUntilTheLastHoldIsReleasedInAnyOrder) {
  GamePause::Hold popup = GamePause::Acquire("popup");
  GamePause::Hold ad = GamePause::Acquire("rewarded video");
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
  EXPECT_EQ(GamePause::Holders(), (std::vector<std::string>{"popup", "rewarded video"}));

  popup.Release();  // the first taken ends first: the ad still holds
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
  EXPECT_TRUE(GamePause::IsPaused());
  popup.Release();  // again: no effect on the other hold
  EXPECT_TRUE(ad.IsHeld());
  EXPECT_EQ(GamePause::HoldCount(), 1u);

  ad.Release();
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  EXPECT_FALSE(GamePause::IsPaused());
}

TEST_F(GamePauseTest, HoldsEndWithTheirOwnerAndMoveWithoutReleasing) {
  {
    GamePause::Hold screen = GamePause::Acquire("screen");
    GamePause::Hold moved = std::move(screen);
    // The moved-from hold must be empty, or its destructor would release a second time.
    EXPECT_FALSE(screen.IsHeld());
    EXPECT_TRUE(moved.IsHeld());
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    GamePause::Hold empty;
    empty.Release();
    EXPECT_EQ(GamePause::HoldCount(), 1u);
  }
  EXPECT_FLOAT_EQ(Scale(), 1.0f);

  GamePause::Hold first = GamePause::Acquire("first");
  first = GamePause::Acquire("second");  // the overwritten hold is given back
  EXPECT_EQ(GamePause::Holders(), std::vector<std::string>{"second"});
}

TEST_F(GamePauseTest, LastReleasePutsBackTheScaleFoundAtTheFirstHold) {
  // Not 1, so restoring a fixed 1 instead of the scale found would fail.
  engine::Time::SetTimeScale(0.5f);  // a slow-motion moment
  GamePause::Hold hold = GamePause::Acquire("popup");
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
  hold.Release();
  EXPECT_FLOAT_EQ(Scale(), 0.5f);
}

TEST_F(GamePauseTest, HoldFromBeforeAResetNeverReleasesANewOne) {
  GamePause::Hold old = GamePause::Acquire("last run");
  GamePause::Reset();
  GamePause::Hold current = GamePause::Acquire("this run");
  // Releasing the stale hold must not touch the pause `current` keeps.
  old.Release();
  EXPECT_TRUE(current.IsHeld());
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
}

}  // namespace
}  // namespace Vantor
