/*
 * Checks what the player record keeps when runs end by a clean quit or by a kill, with the clock
 * moved by hand between them. StartAndSettle begins a run and lets it pass its first seconds,
 * QuitRun or KillRun ends it, and the result is read from the next run's data or from the file on
 * disk. A change that must survive a kill is given time to be saved first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/RootRig.h"
#include "data/UnreadableSaveFileError.h"

namespace apptest {
namespace {

using Vantor::ApplicationManager;

// 2024-12-31 12:00:00 UTC, day 366 of a leap year.
constexpr std::int64_t kDecember31Noon = 1735646400;

// What the player record holds on disk across runs that quit, or are killed.
class LaunchRecordTest : public RootRig {
 protected:
  static Vantor::GameDatas& Datas() { return ApplicationManager::datas(); }
  // A run that gets past its first seconds.
  void StartAndSettle() {
    NextRun();
    // The same 1.5 seconds follow the coin changes below, so that they are on disk before a kill.
    Seconds(1.5);
  }
};

TEST_F(LaunchRecordTest, KilledRunsRunTheDayChangeOncePerCalendarDay) {
  StartAndSettle();
  QuitRun();
  harness.Clock().AdvanceDays(1);
  StartAndSettle();
  ASSERT_EQ(Datas().dayCount(), 2u);
  Datas().SetDailyMissionCompleted(0);
  Datas().SetDailyMissionClaimed(0);
  ApplicationManager::AddCoins(50, true);
  Seconds(1.5);

  // Four relaunches 600 seconds apart add 40 minutes, which must stay within the same calendar day
  // for the count to remain 2.
  for (int kill = 0; kill < 4; ++kill) {
    SCOPED_TRACE("relaunch " + std::to_string(kill + 1));
    KillRun();
    harness.Clock().AdvanceSeconds(600);
    StartAndSettle();
    EXPECT_EQ(Datas().dayCount(), 2u);
    // A repeated day change would clear the claim, as the real one does at the end of this test.
    EXPECT_TRUE(Datas().GetDailyMissionClaimed(0));
    EXPECT_EQ(Datas().dailySessionSoftCurrencyGained(), 50u);
  }

  // The next day still gets its change, though no run ended cleanly since.
  KillRun();
  harness.Clock().AdvanceDays(1);
  StartAndSettle();
  EXPECT_EQ(Datas().dayCount(), 3u);
  EXPECT_FALSE(Datas().GetDailyMissionClaimed(0));
}

TEST_F(LaunchRecordTest, SessionPlayedPastMidnightGetsTheNewDayAtTheNextStart) {
  harness.Clock().SetUtcSeconds(kDecember31Noon + 11 * 3600 + 50 * 60);  // 23:50
  StartAndSettle();
  const std::uint32_t daysBefore = Datas().dayCount();
  // The last save then already carries the new date, so a start that compared today only with the
  // save time would miss the day change.
  harness.Clock().AdvanceSeconds(20 * 60);  // 00:10: a save after midnight, then a kill
  ApplicationManager::AddCoins(5, false);
  Seconds(1.5);
  KillRun();
  StartAndSettle();
  EXPECT_EQ(Datas().dayCount(), daysBefore + 1);
}

TEST_F(LaunchRecordTest, QuitTimeOnDiskIsTheLastSaveWhenTheRunWasKilled) {
  StartAndSettle();
  QuitRun();
  harness.Clock().AdvanceDays(3);
  StartAndSettle();
  harness.Clock().AdvanceSeconds(600);
  ApplicationManager::AddCoins(5, false);
  Seconds(1.5);
  // Read before the kill. The three days and the 600 seconds set it apart from the earlier quit
  // and from this run's start, so neither of those can pass for it.
  const std::uint32_t lastSave = ApplicationManager::utcTime();
  KillRun();
  EXPECT_EQ(SavedOnDisk().lastApplicationQuitTime, lastSave);
}

TEST_F(LaunchRecordTest, AKillInTheFirstSecondsKeepsWhatTheStartChanged) {
  // Milliseconds cut down to whole seconds, the unit the record stores.
  const auto startTime = static_cast<std::uint32_t>(harness.Clock().UtcNowMs() / 1000);
  StartAndSettle();
  KillRun();
  ASSERT_TRUE(ReadSave());
  EXPECT_EQ(SavedOnDisk().sessionCount, 1u);
  EXPECT_EQ(SavedOnDisk().dayCount, 1u);
  EXPECT_EQ(SavedOnDisk().firstApplicationLaunchTime, startTime);

  StartAndSettle();
  KillRun();
  // A second start on the same day adds a session but no day.
  EXPECT_EQ(SavedOnDisk().sessionCount, 2u);
  EXPECT_EQ(SavedOnDisk().dayCount, 1u);
}

TEST_F(LaunchRecordTest, RunOfDaysGoesOnFrom31DecemberTo1January) {
  harness.Clock().SetUtcSeconds(kDecember31Noon);
  StartAndSettle();
  const std::uint32_t run = Datas().consecutiveDaysLaunches();
  const std::uint32_t days = Datas().dayCount();
  QuitRun();

  // The day of the year falls from 366 to 1 here, so merely checking for the previous number plus
  // one would break the run of days.
  harness.Clock().AdvanceDays(1);
  StartAndSettle();
  EXPECT_EQ(Datas().consecutiveDaysLaunches(), run + 1);
  EXPECT_EQ(Datas().dayCount(), days + 1);
  QuitRun();

  // From 1 to 3 January. The run restarts at 1, not 0, because today's launch counts.
  harness.Clock().AdvanceDays(2);  // a day missed
  StartAndSettle();
  EXPECT_EQ(Datas().consecutiveDaysLaunches(), 1u);
}

TEST_F(LaunchRecordTest, UnreadableSaveStopsTheStartAndIsNeverWrittenOver) {
  // A folder where the file should be: unreadable whoever runs the test.
  const std::filesystem::path save = folder / Vantor::SavedDatas::kFileName;
  std::filesystem::create_directories(save / "kept");
  try {
    StartRoot();
    FAIL() << "the start went on over an unreadable save";
  } catch (const Vantor::UnreadableSaveFileError& error) {
    EXPECT_EQ(error.File(), save);
    EXPECT_NE(std::string(error.what()).find(save.string()), std::string::npos);
  }
  EXPECT_FALSE(ApplicationManager::utcInitialized());
  ApplicationManager::datas().SetCoins(5);  // a change made anyway is not saved over it
  QuitRun();

  // The inner folder shows that the save's place was neither emptied nor replaced.
  EXPECT_TRUE(std::filesystem::is_directory(save / "kept"));
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // The trailing dot matches only longer names, such as a temporary or backup file beside the
    // save; "product.sav" itself does not match.
    EXPECT_EQ(entry.path().filename().string().find("product.sav."), std::string::npos) << entry.path();
  }
}

}  // namespace
}  // namespace apptest
