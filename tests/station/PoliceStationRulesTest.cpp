/*
 * Checks the station's arithmetic: upgrade prices, the hourly gem timer, its countdown text, the
 * tier gauge and the coins earned while away. The functions are static and take levels, times and
 * settings as arguments, so no root, scene or clock is started. The times are unsigned seconds,
 * and the tests concentrate on the edges where a step, limit or wrap changes the answer.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "content/ApplicationConfig.h"
#include "root/ApplicationManager.h"
#include "station/OfflineEarning.h"
#include "station/PoliceStationManager.h"
#include "station/PoliceStationPanel.h"

namespace {

using Vantor::ApplicationManager;
using Vantor::OfflineEarning;
using Vantor::PoliceStationManager;
using Vantor::Scene::MainScene::UI::PoliceStationPanel;

TEST(PoliceStationRulesTest, PriceFollowsTheCurveAndItsSteps) {
  struct Case {
    std::int32_t level;
    std::uint64_t price;
  };
  // From 500 the price rises by 250 a level up to level 6 (500 + 6 x 250 = 2000), by 500 up to 22,
  // by 2500 up to 26 and by 5000 after that. A negative level is priced as level 0.
  for (const Case& c :
       {Case{-3, 500}, Case{0, 500}, Case{1, 750}, Case{6, 2000}, Case{7, 2500}, Case{22, 10000},
        Case{23, 12500}, Case{26, 20000}, Case{27, 25000}, Case{30, 40000}}) {
    EXPECT_EQ(ApplicationManager::PoliceStationUpgradeCost(500, c.level), c.price) << "level " << c.level;
  }
  // Another start price moves the whole curve.
  EXPECT_EQ(ApplicationManager::PoliceStationUpgradeCost(1000, 7), 3000u);
}

TEST(PoliceStationRulesTest, HourIsEmptyAtExactlyAnHourAndFullWhenOver) {
  constexpr std::uint32_t now = 1'773'144'000;
  // Progress is one minus the time left over 3600, so 1800 seconds left give 0.5. A day overdue
  // stays at 1.
  EXPECT_EQ(PoliceStationManager::CollectTimeLeft(now + 3600, now), 3600);
  EXPECT_FLOAT_EQ(PoliceStationManager::CycleProgress(now + 3600, now), 0.0f);
  EXPECT_FLOAT_EQ(PoliceStationManager::CycleProgress(now + 1800, now), 0.5f);
  EXPECT_FLOAT_EQ(PoliceStationManager::CycleProgress(now, now), 1.0f);
  EXPECT_FLOAT_EQ(PoliceStationManager::CycleProgress(now - 86400, now), 1.0f);
}

// Time left is the 32-bit difference read as signed, so a wrap does no harm: 10 minus 4294967286
// comes out as 20.
TEST(PoliceStationRulesTest, ClockSetBackLeavesMoreThanAnHourAndPaysNothingEarly) {
  constexpr std::uint32_t next = 1'773'147'600;
  // The phone's clock went back two hours after the hour started.
  const std::uint32_t now = next - 3600 - 7200;
  // The full hour plus the two hours gone back: 3600 + 7200. Progress is not held at 0 here and
  // falls to 1 - 3 = -2.
  EXPECT_EQ(PoliceStationManager::CollectTimeLeft(next, now), 10800);
  EXPECT_LT(PoliceStationManager::CycleProgress(next, now), 0.0f);
  EXPECT_EQ(PoliceStationPanel::CountdownText(3, PoliceStationManager::CollectTimeLeft(next, now)), "00:00");
  // Times near the 32-bit end still read as a short wait, not a huge negative.
  EXPECT_EQ(PoliceStationManager::CollectTimeLeft(10, std::numeric_limits<std::uint32_t>::max() - 9), 20);
}

TEST(PoliceStationRulesTest, CountdownReadsMinutesAndSecondsOfTheHour) {
  // The first argument is the station level. At level 0 no hour runs, so dashes appear whatever
  // time is given. Otherwise 3545 reads as 59 x 60 + 5, and 3600 or more, like 0 or less, reads as
  // 00:00.
  EXPECT_EQ(PoliceStationPanel::CountdownText(0, 1200), "--:--");
  EXPECT_EQ(PoliceStationPanel::CountdownText(1, 3545), "59:05");
  EXPECT_EQ(PoliceStationPanel::CountdownText(1, 10), "00:10");
  EXPECT_EQ(PoliceStationPanel::CountdownText(1, 3600), "00:00");
  EXPECT_EQ(PoliceStationPanel::CountdownText(1, 0), "00:00");
  EXPECT_EQ(PoliceStationPanel::CountdownText(1, -40), "00:00");
}

TEST(PoliceStationRulesTest, TierGaugeCountsFourPartsATier) {
  // The tier is level / 4 + 1 in whole numbers and the fill is the remainder over 4: level 13
  // gives tier 4 and 1/4.
  EXPECT_EQ(PoliceStationPanel::Tier(0), 1);
  EXPECT_FLOAT_EQ(PoliceStationPanel::TierFill(0), 0.0f);
  EXPECT_EQ(PoliceStationPanel::Tier(3), 1);
  EXPECT_FLOAT_EQ(PoliceStationPanel::TierFill(3), 0.75f);
  EXPECT_EQ(PoliceStationPanel::Tier(4), 2);
  EXPECT_FLOAT_EQ(PoliceStationPanel::TierFill(4), 0.0f);
  EXPECT_EQ(PoliceStationPanel::Tier(13), 4);
  EXPECT_FLOAT_EQ(PoliceStationPanel::TierFill(13), 0.25f);
}

TEST(PoliceStationRulesTest, OfflineAmountNeedsTheMinimumAndStopsAtTheCap) {
  Vantor::ApplicationConfig config;
  config.offlineEarningMinMinutes = 5;
  config.offlineEarningMaxHours = 8;
  config.offlineEarningBasePerHour = 60;
  config.offlineEarningPerStationLevel = 40;
  config.offlineEarningPerPlayerLevel = 20;
  // Station 3, player level 2: 60 + 120 + 40 = 220 coins an hour.
  ASSERT_EQ(OfflineEarning::PerHour(3, 2, config), 220u);
  struct Case {
    // Seconds away, negative when the clock was set back.
    std::int64_t away;
    std::uint64_t coins;
  };
  // 299 seconds miss the five-minute minimum. 300 seconds earn 220 x 300 / 3600 = 18.3, cut to 18.
  // From eight hours on the amount stays at 8 x 220 = 1760, even after forty years.
  for (const Case& c :
       {Case{-86400, 0}, Case{0, 0}, Case{299, 0}, Case{300, 18}, Case{3600, 220}, Case{5400, 330},
        Case{8 * 3600, 1760}, Case{9 * 3600, 1760}, Case{40LL * 365 * 86400, 1760}}) {
    EXPECT_EQ(OfflineEarning::Amount(c.away, 3, 2, config), c.coins) << c.away << " s away";
  }
  // The switch outranks the amounts: the same hour paid 220 above.
  config.enableOfflineEarning = false;
  EXPECT_EQ(OfflineEarning::Amount(3600, 3, 2, config), 0u);
}

}  // namespace
