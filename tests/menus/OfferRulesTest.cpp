/*
 * Pins the rules behind the main screen's offers and the price of a station upgrade by calling the
 * static rule functions with values worked out by hand. The random generator is passed in with a
 * fixed seed, so a failing draw comes back on the next run. The tests share no state and need no
 * scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "content/GameSettings.h"
#include "menus/OfferRules.h"
#include "menus/StationUpgradeCost.h"

namespace menustest {
namespace {

using Vantor::OfferRules;
using Chance = Vantor::OfferRules::Chance;

// The rows fit this reading: nothing at 0, a famous case at a multiple of 5 while one is left,
// otherwise a cold case at a multiple of 3. So 15 falls back to a cold case when no famous one is
// left, while 10 falls back to none.
TEST(OfferRulesTest, ChanceFollowsTheFinishedCount) {
  struct Row {
    int finished;
    bool famousLeft;
    Chance expected;
  };
  const Row rows[] = {
      {0, true, Chance::None},        {3, true, Chance::ColdCase},   {5, true, Chance::FamousCase},
      {5, false, Chance::None},       {6, true, Chance::ColdCase},   {9, false, Chance::ColdCase},
      {10, true, Chance::FamousCase}, {10, false, Chance::None},     {12, true, Chance::ColdCase},
      {15, true, Chance::FamousCase}, {15, false, Chance::ColdCase}, {4, true, Chance::None},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(OfferRules::ChanceFor(row.finished, row.famousLeft, false), row.expected)
        << row.finished << " finished, famous left " << row.famousLeft;
  }
  EXPECT_EQ(OfferRules::ChanceFor(15, true, true), Chance::None) << "cases shown in order: no chance";
}

TEST(OfferRulesTest, RewardRankCountsTheBoostedStepsReached) {
  // The boost of 3 moves the steps to 300, 600 and 900. Reaching a step exactly counts, and the
  // rank stops at 3, the number of steps.
  const std::vector<int> steps{100, 200, 300};
  EXPECT_EQ(OfferRules::RewardRank(299, steps, 3), 0);
  EXPECT_EQ(OfferRules::RewardRank(300, steps, 3), 1);
  EXPECT_EQ(OfferRules::RewardRank(599, steps, 3), 1);
  EXPECT_EQ(OfferRules::RewardRank(600, steps, 3), 2);
  EXPECT_EQ(OfferRules::RewardRank(900, steps, 3), 3);
  EXPECT_EQ(OfferRules::RewardRank(100000, steps, 3), 3);
}

TEST(OfferRulesTest, RewardValuesKeepTheGapAndTheirBounds) {
  Vantor::GameSettings settings;
  std::mt19937 random(7);
  std::set<int> bests;
  for (int draw = 0; draw < 500; ++draw) {
    const auto v = OfferRules::DrawRewardValues(settings, random);
    // Each upper bound is exclusive, and each lower bound is the previous value plus the gap.
    // ASSERT ends the test at the first bad draw instead of reporting up to 500.
    ASSERT_GE(v[0], settings.minimumCaseRewardGap);
    ASSERT_LT(v[0], settings.worstCaseMaxReward);
    ASSERT_GE(v[1], v[0] + settings.minimumCaseRewardGap);
    ASSERT_LT(v[1], settings.midCaseMaxReward);
    ASSERT_GE(v[2], v[1] + settings.minimumCaseRewardGap);
    ASSERT_LT(v[2], settings.bestCaseMaxReward);
    bests.insert(v[2]);
  }
  EXPECT_GT(bests.size(), 5u) << "the draw varies";
  // A configuration whose ranges are empty still draws (the lower ends).
  settings.worstCaseMaxReward = 2;
  // With maxima of 2 no value fits between the bounds, so each reward is its lower end: the gap of
  // 5, then 5 + 5 = 10, then 10 + 5 = 15.
  settings.midCaseMaxReward = 2;
  settings.bestCaseMaxReward = 2;
  const auto v = OfferRules::DrawRewardValues(settings, random);
  EXPECT_EQ(v[0], 5);
  EXPECT_EQ(v[1], 10);
  EXPECT_EQ(v[2], 15);
}

TEST(OfferRulesTest, PredefinedOrderDecidesWhileItHasAnEntry) {
  const std::vector<Vantor::PredefinedLevels> table{{{3, 0, 1, 2}}, {{0, 1, 2, 3}}};
  std::mt19937 random(1);
  EXPECT_EQ(OfferRules::DrawCases(0, table, {}, 4, random), (std::array<int, 4>{3, 0, 1, 2}));
  // The second entry {0, 1, 2, 3} is used with -1 put in its first slot. Case 2 is still offered
  // although it is finished: the table is not filtered.
  EXPECT_EQ(OfferRules::DrawCases(1, table, {2}, 4, random), (std::array<int, 4>{-1, 1, 2, 3}));
}

TEST(OfferRulesTest, AShortOrWrongPredefinedEntryFallsBackToADraw) {
  // The first entry has two ids instead of four, and the second names case 9 where only 0 to 3
  // exist. The finished lists below, of sizes 0 and 1, go with these two entries.
  const std::vector<Vantor::PredefinedLevels> table{{{0, 1}}, {{0, 1, 9, 2}}};
  std::mt19937 random(1);
  for (const std::vector<std::int32_t>& finished : {std::vector<std::int32_t>{}, {3}}) {
    const auto cases = OfferRules::DrawCases(0, table, finished, 4, random);
    for (const int id : cases) {
      EXPECT_GE(id, 0);
      EXPECT_LT(id, 4);
    }
  }
}

TEST(OfferRulesTest, RandomOffersTakeUnfinishedCasesFirstThenStayDistinct) {
  std::mt19937 random(3);
  for (int draw = 0; draw < 200; ++draw) {
    // Two of six cases left: both are offered, the rest distinct others.
    const auto cases = OfferRules::DrawCases(0, {}, {0, 1, 2, 3}, 6, random);
    std::set<int> seen(cases.begin(), cases.end());
    ASSERT_EQ(seen.size(), 4u);
    ASSERT_TRUE(seen.contains(4) && seen.contains(5));
    // Every case finished, four of them: still four different offers.
    const auto all = OfferRules::DrawCases(0, {}, {0, 1, 2, 3}, 4, random);
    ASSERT_EQ(std::set<int>(all.begin(), all.end()).size(), 4u);
    // Three cards from a famous chance over three cases.
    const auto famous = OfferRules::DrawCases(1, {}, {0, 1, 2}, 3, random);
    ASSERT_EQ(famous[0], -1);
    // The first slot holds -1 and is skipped; the other three must all differ.
    ASSERT_EQ(std::set<int>(famous.begin() + 1, famous.end()).size(), 3u);
  }
  // Fewer cases than cards: repeats, but never a case that is not there.
  const auto few = OfferRules::DrawCases(0, {}, {0, 1}, 2, random);
  for (const int id : few) EXPECT_TRUE(id == 0 || id == 1);
}

TEST(OfferRulesTest, DailyGiftIsDueOnceForEachCalendarDay) {
  const std::uint32_t morning = 1'767'225'600 + 8 * 3600;  // 2026-01-01 08:00 UTC
  EXPECT_TRUE(OfferRules::IsDailyGiftDue(0, morning)) << "a new player";
  // 08:00 plus 15 hours is 23:00 on the same day, so nothing is due; one hour more is midnight and
  // the next day. A year later the day and month match again, so the year has to count too.
  EXPECT_FALSE(OfferRules::IsDailyGiftDue(morning, morning + 15 * 3600));
  EXPECT_TRUE(OfferRules::IsDailyGiftDue(morning, morning + 16 * 3600)) << "past midnight UTC";
  EXPECT_TRUE(OfferRules::IsDailyGiftDue(morning, morning + 365u * 86400)) << "the same day a year later";
}

TEST(StationUpgradeCostTest, StepsChangeAtParts6And22And26) {
  // From 500 each part adds 250 up to 6 (500 + 6 x 250 = 2000), then 500 up to 22 (2000 + 16 x 500
  // = 10000), then 2500 up to 26 (20000), then 5000 (40000 at 30). A negative level costs the same
  // as level 0.
  const std::pair<int, std::uint64_t> rows[] = {{0, 500},    {1, 750},    {6, 2000},   {7, 2500},
                                                {22, 10000}, {23, 12500}, {26, 20000}, {27, 25000},
                                                {30, 40000}, {-3, 500}};
  for (const auto& [level, cost] : rows)
    EXPECT_EQ(Vantor::StationUpgradeCost::ForLevel(500, level), cost) << level;
}

}  // namespace
}  // namespace menustest
