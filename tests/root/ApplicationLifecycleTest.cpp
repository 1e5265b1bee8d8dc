/*
 * Checks how launches, pauses and resumes at given UTC times update the stored launch data and
 * fire the day-change and time-updated events. The fixture joins an ApplicationLifecycle to real
 * GameDatas over an in-memory store and counts both events. Times are passed in as seconds since
 * 1970, so a test crosses midnight by its choice of numbers. LaunchTimeCheck has to run before a
 * pause or resume has an effect on them.
 */
#include <gtest/gtest.h>

#include "fakes/InMemoryPreferenceStore.h"
#include "fakes/TestClock.h"
#include "root/ApplicationLifecycle.h"
#include "harness/TempFolder.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;

// 2024-06-14 23:59:00 UTC and neighbours.
constexpr std::uint32_t kJune14At2359 = 1718409540u;
// 120 seconds on from 23:59:00 crosses midnight to 00:01:00.
constexpr std::uint32_t kJune15At0001 = kJune14At2359 + 120u;
constexpr std::uint32_t kJan1st2025Noon = 1735732800u;

class ApplicationLifecycleTest : public ::testing::Test {
 protected:
  ApplicationLifecycleTest() {
    MissionInfo mission;
    mission.value = 1;
    m_assets.dailyMissions.push_back({{mission, mission, mission}});
    m_datas = std::make_unique<GameDatas>(m_assets, m_store, m_folder, m_clock);
    m_datas->LoadDatas();
    m_subscriptions.push_back(m_onDayChange.Subscribe([this] { ++m_dayChanges; }));
    m_subscriptions.push_back(m_onUTCTimeUpdated.Subscribe([this] { ++m_timeUpdates; }));
    m_lifecycle = std::make_unique<ApplicationLifecycle>(*m_datas, m_onDayChange, m_onUTCTimeUpdated);
  }
  // Declared before m_folder, whose initialiser reads its path.
  harness::TempFolder m_temp{"casefile-lifecycle"};
  fs::path m_folder = m_temp.Path();
  GameAssets m_assets;
  fakes::InMemoryPreferenceStore m_store;
  fakes::TestClock m_clock{0};
  std::unique_ptr<GameDatas> m_datas;
  Utils::Event<> m_onDayChange;
  Utils::Event<> m_onUTCTimeUpdated;
  std::vector<Utils::Event<>::Subscription> m_subscriptions;
  // Declared after the data and events it is built from, so it is destroyed before them.
  std::unique_ptr<ApplicationLifecycle> m_lifecycle;
  int m_dayChanges = 0;
  int m_timeUpdates = 0;
};

TEST_F(ApplicationLifecycleTest, DayOfYearIsTheUtcCalendarDay) {
  EXPECT_EQ(ApplicationLifecycle::DayOfYear(0), 1);
  // 2024 is a leap year: 31 + 29 + 31 + 30 + 31 makes 152 days to the end of May, and 14 more is
  // 166.
  EXPECT_EQ(ApplicationLifecycle::DayOfYear(kJune14At2359), 166);
  EXPECT_EQ(ApplicationLifecycle::DayOfYear(kJune15At0001), 167);
  EXPECT_EQ(ApplicationLifecycle::DayOfYear(kJan1st2025Noon), 1);
}

TEST_F(ApplicationLifecycleTest, FirstStartOnAnOrdinaryDayRunsTheDayChangeOnce) {
  m_lifecycle->LaunchTimeCheck(kJune14At2359);
  EXPECT_EQ(m_datas->dayCount(), 1u);
  EXPECT_EQ(m_dayChanges, 1);
  EXPECT_TRUE(m_lifecycle->newDay());
  EXPECT_EQ(m_datas->firstApplicationLaunchTime(), kJune14At2359);
  EXPECT_TRUE(m_lifecycle->utcInitialized());
  EXPECT_EQ(m_timeUpdates, 1);
}

TEST_F(ApplicationLifecycleTest, FirstStartOnFirstJanuaryRunsNoDayChange) {
  // 1 January is day 1, the same number DayOfYear gives for time 0, so a first start with nothing
  // stored sees no change of day.
  m_lifecycle->LaunchTimeCheck(kJan1st2025Noon);
  EXPECT_EQ(m_datas->dayCount(), 0u);
  EXPECT_EQ(m_dayChanges, 0);
  EXPECT_FALSE(m_lifecycle->newDay());
}

TEST_F(ApplicationLifecycleTest, QuitAt2359AndReturnAt0001RunsTheDayChangeOnceOnResume) {
  m_lifecycle->LaunchTimeCheck(kJune14At2359 - 3600);
  m_datas->IncreaseDailySessionRegularCaseFinishedCount();
  m_lifecycle->OnApplicationPause(true, kJune14At2359);
  EXPECT_EQ(m_datas->lastApplicationQuitTime(), kJune14At2359);
  EXPECT_FALSE(m_datas->dirty);  // saved at once

  // Two minutes away are enough, as day 166 has become 167. The day change also puts the daily
  // count of finished cases back to 0.
  m_lifecycle->OnApplicationPause(false, kJune15At0001);
  EXPECT_EQ(m_dayChanges, 2);  // the first start's, then the resume's
  EXPECT_EQ(m_datas->dayCount(), 2u);
  EXPECT_EQ(m_datas->GetDailySessionRegularCaseFinishedCount(), 0);
  EXPECT_EQ(m_datas->lastApplicationLaunchTime(), kJune15At0001);
  EXPECT_EQ(m_timeUpdates, 2);
}

TEST_F(ApplicationLifecycleTest, ReturnOnTheSameDayOfTheYearAYearLaterRunsNoDayChange) {
  const std::uint32_t jan10th2025 = kJan1st2025Noon + 9u * 86400u;
  m_lifecycle->LaunchTimeCheck(jan10th2025);
  m_lifecycle->OnApplicationPause(true, jan10th2025 + 60);
  // Read after the launch check, so that a day change run by the launch itself is not mistaken for
  // one on resume.
  const int before = m_dayChanges;
  m_lifecycle->OnApplicationPause(false, jan10th2025 + 365u * 86400u);  // 2026-01-10, day 10 again
  EXPECT_EQ(m_dayChanges, before);
}

TEST_F(ApplicationLifecycleTest, PauseBeforeTheLaunchCheckStoresNoQuitTime) {
  m_lifecycle->OnApplicationPause(true, kJune14At2359);
  EXPECT_EQ(m_datas->lastApplicationQuitTime(), 0u);
  m_lifecycle->OnApplicationPause(false, kJune15At0001);
  EXPECT_EQ(m_timeUpdates, 0);  // no resume check before the launch check
}

TEST_F(ApplicationLifecycleTest, ConsecutiveDaysFollowTheLastReturnToTheForeground) {
  // The stored launch is two minutes earlier but on the previous calendar day, so the run of 4
  // grows to 5.
  m_datas->SetLastApplicationLaunchTime(kJune14At2359);
  m_datas->SetConsecutiveDaysLaunches(4);
  m_lifecycle->LaunchTimeCheck(kJune15At0001);
  EXPECT_EQ(m_datas->consecutiveDaysLaunches(), 5u);

  // From 11 June to 15 June days were missed, so the run starts again at 1.
  m_datas->SetLastApplicationLaunchTime(kJune14At2359 - 3 * 86400);
  m_lifecycle->LaunchTimeCheck(kJune15At0001);
  EXPECT_EQ(m_datas->consecutiveDaysLaunches(), 1u);

  // A second launch on the same day is not counted again.
  m_datas->SetLastApplicationLaunchTime(kJune15At0001);
  m_lifecycle->LaunchTimeCheck(kJune15At0001 + 60);
  EXPECT_EQ(m_datas->consecutiveDaysLaunches(), 1u);
}

TEST_F(ApplicationLifecycleTest, ColdStartsOnFollowingDaysGrowTheRunOfDays) {
  m_lifecycle->LaunchTimeCheck(kJune14At2359);
  const std::uint32_t afterFirst = m_datas->consecutiveDaysLaunches();
  // A second object over the same data stands for a new start of the app: its own state is fresh,
  // while the stored launch time carries the run of days on.
  ApplicationLifecycle nextStart(*m_datas, m_onDayChange, m_onUTCTimeUpdated);
  nextStart.LaunchTimeCheck(kJune15At0001);
  EXPECT_EQ(m_datas->lastApplicationLaunchTime(), kJune15At0001);
  EXPECT_EQ(m_datas->consecutiveDaysLaunches(), afterFirst + 1);
}

}  // namespace
}  // namespace Vantor
