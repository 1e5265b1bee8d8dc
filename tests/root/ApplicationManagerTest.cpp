/*
 * Runs the application root in a test harness and checks when it writes its save, when it stores a
 * quit time, how it starts the ads and how the price of a cold case grows. The tests step frames
 * or seconds, so the root's own timers decide when something happens, and then read the outcome
 * from the static ApplicationManager accessors, the write counter, the file or the recorded ad
 * calls. Content and reachability have to be set before StartRoot, because the ad calls are
 * already made when it returns.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>

#include "app/RootRig.h"
#include "data/SavedDatas.h"
#include "engine/core/Application.h"
#include "engine/core/Component.h"

namespace apptest {
namespace {

using Vantor::ApplicationManager;

class ApplicationManagerTest : public RootRig {};

TEST_F(ApplicationManagerTest, ThreeCurrencyChangesWithinHalfASecondWriteOnceOneSecondAfterTheLast) {
  StartRoot();
  // Start-up may write by itself, so writes are counted from here.
  const int writesBefore = ApplicationManager::datas().fileWriteCount();

  ApplicationManager::AddCoins(100, false);
  Seconds(0.25);
  ApplicationManager::AddHardCurrency(5, false);
  Seconds(0.25);
  // The third change comes 0.5 s after the first. Each change restarts the one second wait, so the
  // write is due 1.5 s after the first change and not 1 s after it.
  ApplicationManager::RemoveCoins(40);

  Frames(58);  // just under a second of real time since the last change
  EXPECT_EQ(ApplicationManager::datas().fileWriteCount(), writesBefore);
  // Three more frames make 61 since the last change, which takes the wait past the full second.
  Frames(3);
  EXPECT_EQ(ApplicationManager::datas().fileWriteCount(), writesBefore + 1);
  // Two idle seconds show that the earlier changes left no write of their own pending.
  Seconds(2);
  EXPECT_EQ(ApplicationManager::datas().fileWriteCount(), writesBefore + 1);

  const std::filesystem::path file = folder / "product.sav";
  ASSERT_TRUE(std::filesystem::exists(file));
  // Reading the file instead of memory proves that 100 - 40 = 60 coins reached the disk.
  const Vantor::SavedDatas saved =
      Vantor::SavedDatas::LoadDatas(file, content.assets.famousLevels.size(), content.assets.vipLevels.size(),
                                    content.assets.secretLevels.size(), ApplicationManager::utcTime());
  EXPECT_EQ(saved.coins, ApplicationManager::datas().coins());
  EXPECT_EQ(saved.coins, 60u);
  EXPECT_EQ(saved.hardCurrencies, ApplicationManager::datas().hardCurrencies());
}

// Asks the game to quit in the very frame the root's deferred save writes.
class QuitWhenSaved : public engine::Component {
 protected:
  void LateUpdate() override {
    // The first rise above the baseline asks for the quit; the flag keeps later frames from asking
    // again.
    if (!m_quitAsked && ApplicationManager::datas().fileWriteCount() > m_writesAtStart) {
      m_quitAsked = true;
      engine::Application::Current().Quit();
    }
  }
  void Start() override { m_writesAtStart = ApplicationManager::datas().fileWriteCount(); }

 private:
  int m_writesAtStart = 0;
  bool m_quitAsked = false;
};

TEST_F(ApplicationManagerTest, AQuitInTheFrameOfTheDeferredSaveWritesInItsOwnStep) {
  StartRoot();
  harness.Scenes().ActiveScene().CreateObject("Quitter").AddComponent<QuitWhenSaved>();
  // The component needs this frame to start and take its baseline before the coins change.
  Frames(1);
  const int writesBefore = ApplicationManager::datas().fileWriteCount();
  ApplicationManager::AddCoins(100, false);

  bool running = true;
  // The bound of 180 steps ends the loop even if the quit never comes.
  for (int step = 0; step < 180 && running; ++step) {
    const int writes = ApplicationManager::datas().fileWriteCount();
    running = harness.RunFrames(1);
    // At most one write per step means the quit save can't land in the same step as the deferred
    // save that triggered it.
    EXPECT_LE(ApplicationManager::datas().fileWriteCount() - writes, 1) << "step " << step;
  }
  EXPECT_FALSE(running);
  // The deferred save, then the quit save with the quit time.
  EXPECT_EQ(ApplicationManager::datas().fileWriteCount(), writesBefore + 2);
  EXPECT_NE(ApplicationManager::datas().lastApplicationQuitTime(), 0u);
}

TEST_F(ApplicationManagerTest, PauseBeforeTheLaunchTimeCheckStoresNoQuitTime) {
  RegisterFirstScene();
  harness.Scenes().LoadScene("InitScene");
  harness.Pause();  // heard before the root's first frame, so before its data and time checks
  EXPECT_FALSE(ApplicationManager::utcInitialized());
  harness.Resume();  // the root's first frame runs with this one

  EXPECT_TRUE(ApplicationManager::utcInitialized());
  EXPECT_EQ(ApplicationManager::datas().lastApplicationQuitTime(), 0u);

  // Moving the clock makes the time of this pause differ from the launch time, so the stored value
  // must come from the pause itself.
  harness.Clock().AdvanceSeconds(30);
  harness.Pause();
  EXPECT_EQ(ApplicationManager::datas().lastApplicationQuitTime(), ApplicationManager::utcTime());
}

TEST_F(ApplicationManagerTest, AdsStartWithTheSegmentOfTheNoFirstLevelAdGroupAndTheConfiguredKeys) {
  content.config.application.enableAds = true;
  content.config.application.iosAppKey = "ios-key";
  content.config.application.androidAppKey = "android-key";
  ConfigureTest(ApplicationManager::kNoFirstLevelAdTest, {{"No First Ad", 1}});
  StartRoot();

  ASSERT_GE(ads.calls.size(), 2u);
  // The group name loses its spaces and follows the fixed prefix. The segment has to come before
  // init in the call list.
  EXPECT_EQ(ads.calls[0], "segment abNoFirstLevelAdNoFirstAd");
  EXPECT_EQ(ads.calls[1], "init ios-key android-key");
}

TEST_F(ApplicationManagerTest, NoAdsStartWithoutNetwork) {
  content.config.application.enableAds = true;
  reachability.status = platform::IReachability::Status::NotReachable;
  StartRoot();
  EXPECT_TRUE(ads.calls.empty());
  EXPECT_FALSE(Ads::AdsCenter::IsInitialized());
}

TEST_F(ApplicationManagerTest, ColdCaseCostKeepsGrowingFromACountReadBackAtTheTopOfTheIntRange) {
  StartRoot();
  ApplicationManager::datas().SetColdCaseFinishedCount(std::numeric_limits<std::int32_t>::max());
  // 2147483647 + 5 = 2147483652 no longer fits a 32-bit int, so the sum has to be made in the
  // wider type.
  EXPECT_EQ(ApplicationManager::GetCurrentColdCaseCost(),
            static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()) + 5u);
}

TEST(ApplicationManagerSegmentTest, SegmentNameDropsEverySpaceAndAddsNothingWithoutAGroup) {
  EXPECT_EQ(ApplicationManager::AdsSegmentName("Ref"), "abNoFirstLevelAdRef");
  EXPECT_EQ(ApplicationManager::AdsSegmentName(" No  Ad "), "abNoFirstLevelAdNoAd");
  EXPECT_EQ(ApplicationManager::AdsSegmentName(std::nullopt), "abNoFirstLevelAd");
}

}  // namespace
}  // namespace apptest
