/*
 * Checks that a seed fixes the sequence of draws and that Range leaves out its upper bound.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "root/GameRandom.h"

namespace roottest {
namespace {

using Vantor::GameRandom;

std::vector<int> Draws(int count) {
  std::vector<int> draws;
  for (int i = 0; i < count; ++i) draws.push_back(GameRandom::Range(0, 1000));
  return draws;
}

TEST(GameRandomTest, TheSameSeedRepeatsTheDrawsAndRangesHoldTheirBounds) {
  GameRandom::Seed(99);
  const std::vector<int> first = Draws(50);
  GameRandom::Seed(99);
  EXPECT_EQ(Draws(50), first);
  GameRandom::Seed(100);
  EXPECT_NE(Draws(50), first);

  struct Case {
    int min, max, lowest, highest;
  };
  // Range(0, 4) gives 0 to 3. An empty range (5, 5) or a reversed one (7, 2) gives its minimum,
  // here 5 and 7.
  for (const Case c : {Case{0, 4, 0, 3}, Case{-3, 3, -3, 2}, Case{5, 5, 5, 5}, Case{7, 2, 7, 7}}) {
    // Both start outside the range, so the first draw replaces them.
    int lowest = c.max + 100, highest = c.min - 100;
    for (int i = 0; i < 400; ++i) {
      const int v = GameRandom::Range(c.min, c.max);
      lowest = std::min(lowest, v);
      highest = std::max(highest, v);
    }
    EXPECT_EQ(lowest, c.lowest) << c.min << ".." << c.max;
    EXPECT_EQ(highest, c.highest) << c.min << ".." << c.max;
  }
}

}  // namespace
}  // namespace roottest
