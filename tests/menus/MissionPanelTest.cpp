/*
 * Checks the daily missions from progress to reward: gauges, claims, the red point on the main
 * screen, the secret case and the change of day. The tests set counters in the player's data, then
 * refresh the page or reopen a screen, because what is shown is worked out at that moment. A
 * mission goes through two states, completed when its target is reached and claimed when its
 * reward is taken by hand. The red point waits for claims, the secret case only for completion.
 * The simulated clock drives the day change and the countdown.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "MainScreenRig.h"
#include "cases/FXManager.h"
#include "cases/GameManager.h"
#include "menus/DailyVipPopup.h"
#include "menus/MissionDisplay.h"
#include "menus/MissionPanel.h"
#include "station/PoliceStationPanel.h"

namespace menustest {
namespace {

using Vantor::CaseType;
using Vantor::DailyMissionInfos;
using Vantor::GameDatas;
using Vantor::MiniGameType;
using Vantor::MissionInfo;
using Vantor::MissionType;
using Vantor::Scene::MainScene::UI::DailyVipPopup;
using Vantor::Scene::MainScene::UI::MissionDisplay;
using Vantor::Scene::MainScene::UI::MissionPanel;
using Vantor::Scene::MainScene::UI::PoliceStationPanel;

// What `value` means depends on the type: a number of minigames, an amount of coins, or the index
// of a famous case. The reward is in coins unless `gems` is true.
MissionInfo Mission(MissionType type, int value, int reward, bool gems = false) {
  MissionInfo mission;
  mission.missionType = type;
  mission.value = value;
  mission.reward = reward;
  mission.rewardIsHardCurrency = gems;
  return mission;
}

// Pays 800 coins, the amount the claim test adds up. No sub-kind is set, so the mission asks for
// the minigame kind alone.
MissionInfo ChoiceMission(int count) {
  MissionInfo mission = Mission(MissionType::CheckXMinigameCount, count, 800);
  mission.miniGameType = MiniGameType::Choice;
  return mission;
}

// The main scene over the real root, with one mission set of our own every day:
// two Choice minigames, 1000 coins, famous case 0.
class MissionPanelTest : public MainScreenRig {
 protected:
  // The base set-up goes first, and its content is then overridden before a test starts the
  // application. The order of the three missions matters: tests name them by index 0, 1 and 2.
  void SetUp() override {
    MainScreenRig::SetUp();
    // With a single set in the list, the day change brings back the same missions, so the tests
    // can tell a reset from a change of missions.
    content.assets.dailyMissions = {
        DailyMissionInfos{{ChoiceMission(2), Mission(MissionType::CollectXSoftCurrency, 1000, 5, true),
                           Mission(MissionType::CheckSpecificFamousCaseIndexXFinished, 0, 1500)}}};
    content.config.game.unlockMissionAtLvl4 = false;
  }

  // A level-2 detective: the missions button is open whatever the A/B group.
  template <typename Prepare>
  void OpenAtLevel2(Prepare prepare, bool giftTaken = true) {
    // The level is set before `prepare` runs, so a test can still choose another one.
    OpenMainScreen(
        [&prepare](GameDatas& datas) {
          datas.SetDiamonds(2);
          prepare(datas);
        },
        giftTaken);
  }
  // For tests that begin on the mission screen. The cast gives null if another panel came up,
  // which the assertion turns into a clear failure.
  template <typename Prepare>
  void OpenMissions(Prepare prepare) {
    OpenAtLevel2(prepare);
    Tap(panel->BottomButtonOf(MainPanel::MissionButton));
    Seconds(1.5);
    missions = dynamic_cast<MissionPanel*>(ui->CurrentPanel());
    ASSERT_NE(missions, nullptr) << "the missions button opens the mission screen";
  }
  void OpenMissions() {
    OpenMissions([](GameDatas&) {});
  }
  void Back() {
    Tap(*static_cast<const Vantor::UI::PushButton*>(missions->BackButton()));
    Seconds(1.5);
    ASSERT_EQ(ui->CurrentPanel(), panel);
  }
  // Taps the claim button without looking whether it is shown, which lets a test try to claim
  // twice. The two frames let the tap take effect.
  void Claim(int index) {
    Tap(*missions->Display(index).ClaimButton());
    Frames(2);
  }
  // Works on the running application's data, so it can be called from a `prepare` callback or
  // later, not before the opening. The counter is found by the text "Choice", which has to agree
  // with MiniGameType::Choice.
  static void FinishChoices(int count) {
    for (int i = 0; i < count; ++i) ApplicationManager::datas().IncreaseDailySessionMinigameCount("Choice");
  }

  // Null until a test has opened the mission screen.
  MissionPanel* missions = nullptr;
};

TEST_F(MissionPanelTest, ReachedMissionIsClaimedByHandAndTheRedPointFollows) {
  UseLanguage("en");
  OpenAtLevel2([](GameDatas&) {});
  EXPECT_FALSE(panel->IsMissionNotificationShown()) << "nothing done yet";
  FinishChoices(2);
  // The red point is worked out when the main screen is shown, so the two finished minigames need
  // a reopening to appear there.
  ReopenMainScreen();
  EXPECT_TRUE(panel->IsMissionNotificationShown()) << "a mission waits to be claimed";

  Tap(panel->BottomButtonOf(MainPanel::MissionButton));
  Seconds(1.5);
  missions = dynamic_cast<MissionPanel*>(ui->CurrentPanel());
  ASSERT_NE(missions, nullptr);
  MissionDisplay& choice = missions->Display(0);
  EXPECT_EQ(choice.MissionText(), "PICK THE RIGHT SUSPECT X2");
  EXPECT_EQ(choice.GaugeText(), "2/2");
  EXPECT_FLOAT_EQ(choice.GaugeWidth(), MissionDisplay::kGaugeWidthMax);
  EXPECT_TRUE(choice.IsClaimButtonShown());
  EXPECT_FALSE(choice.IsCompletedMarkShown());
  EXPECT_FALSE(missions->Display(1).IsClaimButtonShown()) << "0 of 1000 coins";
  EXPECT_EQ(missions->Display(1).GaugeText(), "0/1000");

  // Read just before the claim, so the difference is the mission's 800 coins and nothing earned
  // earlier.
  const std::uint64_t coins = ApplicationManager::datas().coins();
  Claim(0);
  EXPECT_EQ(ApplicationManager::datas().coins(), coins + 800);
  // If claimed coins counted as gains, claiming this mission would push the coin mission forward
  // by 800 of its 1000.
  EXPECT_EQ(ApplicationManager::datas().dailySessionSoftCurrencyGained(), 0u)
      << "a claimed reward is no gain";
  EXPECT_TRUE(choice.IsCompletedMarkShown());
  EXPECT_FALSE(choice.IsClaimButtonShown());
  EXPECT_FALSE(choice.IsGaugeShown());
  EXPECT_EQ(choice.ClaimEffectsPlayed(), 1);
  // Taps the same place again after the claim. The total must not move, even though the mission is
  // still reached.
  Claim(0);
  EXPECT_EQ(ApplicationManager::datas().coins(), coins + 800) << "one payment per mission";

  Back();
  EXPECT_FALSE(panel->IsMissionNotificationShown()) << "nothing else waits";
}

TEST_F(MissionPanelTest, RedPointStaysForAnotherClaimOrAnOpenSecretCase) {
  // Missions 0 and 2 are both reached before the screen opens, so claiming the first leaves one
  // waiting.
  OpenMissions([](GameDatas& datas) {
    FinishChoices(2);
    datas.SetFamousLevelFinished(0);
  });
  Claim(0);
  Back();
  EXPECT_TRUE(panel->IsMissionNotificationShown()) << "the famous mission still waits";

  // The `true` makes these coins count as gained today, which completes mission 1.
  ApplicationManager::AddCoins(1000, true);
  ReopenMainScreen();
  Tap(panel->BottomButtonOf(MainPanel::MissionButton));
  Seconds(1.5);
  // With all three claimed, the secret case becomes the only possible reason left for the red
  // point.
  Claim(1);
  Claim(2);
  EXPECT_TRUE(missions->IsSecretPlayButtonShown());
  Back();
  EXPECT_TRUE(panel->IsMissionNotificationShown()) << "every mission claimed, the secret case not played";

  // Marks the secret case as played today, which removes that last reason.
  ApplicationManager::datas().SetTodaySecretCaseDone(true);
  ReopenMainScreen();
  EXPECT_FALSE(panel->IsMissionNotificationShown());
}

TEST_F(MissionPanelTest, CoinMissionCountsCaseRewardsAndTheStationVideoOnly) {
  content.config.application.enableAds = true;
  ads.rewardedReady = true;
  // Both the old gift time and the `false` are there to let the daily gift come up, so its payment
  // can be observed.
  OpenAtLevel2([](GameDatas& datas) { datas.SetLastVIPDailyGiftTime(0); }, false);
  // The daily gift: coins and gems, neither counted.
  auto* gift = dynamic_cast<DailyVipPopup*>(ui->ActivePopup());
  ASSERT_NE(gift, nullptr);
  gift->Close();
  Seconds(1.0);
  GameDatas& datas = ApplicationManager::datas();
  // Shows that the gift has really been paid. Otherwise a gain of 0 on the next line would prove
  // nothing.
  ASSERT_GT(datas.coins(), 0u);
  EXPECT_EQ(datas.dailySessionSoftCurrencyGained(), 0u) << "the daily gift is no gain";

  // A case's reward, as the win screen pays it.
  ApplicationManager::AddCoins(400, true);
  // The station's free-money video.
  ui->OpenPanel<PoliceStationPanel>(true);
  Frames(2);
  auto& station = ui->GetPanel<PoliceStationPanel>();
  // The button's action is called directly, and the video's answer then pays the money.
  station.OnFreeCoinsButton();
  ads.nextVideo.Resolve("reward-token");
  Seconds(0.5);
  const std::uint64_t video = ApplicationManager::GetFreeMoneyRVReward();
  // Two sources add up: 400 from the case and the video's amount. The gift paid before them must
  // not be in the total.
  EXPECT_EQ(datas.dailySessionSoftCurrencyGained(), 400u + video);
  int progress = 0;
  int target = 0;
  bool completed = false;
  // Fills the last three arguments for mission 1. It is complete only if the video pays at least
  // 600, since 400 + 600 reaches the target of 1000.
  datas.SetCurrentMissionCompletion(1, progress, target, completed);
  EXPECT_TRUE(completed) << progress << "/" << target;
}

TEST_F(MissionPanelTest, SecretGaugeCountsCompletedMissionsAndOpensBeforeAnyClaim) {
  OpenMissions([](GameDatas&) { FinishChoices(2); });
  EXPECT_EQ(missions->SecretGaugeText(), "1/3");
  EXPECT_TRUE(missions->AreSecretLocksShown());

  ApplicationManager::AddCoins(1000, true);
  // The open page does not follow the data by itself in these tests, so each change is followed by
  // a refresh before the gauge is read.
  missions->RefreshPage();
  EXPECT_EQ(missions->SecretGaugeText(), "2/3");
  // Two missions of three fill two thirds of the full width, in step with the "2/3" beside it.
  EXPECT_FLOAT_EQ(missions->SecretGaugeWidth(), MissionPanel::kGaugeWidthMax * 2.0f / 3.0f);
  EXPECT_FALSE(missions->IsSecretPlayButtonShown());

  ApplicationManager::datas().SetFamousLevelFinished(0);
  missions->RefreshPage();
  EXPECT_TRUE(missions->IsSecretPlayButtonShown()) << "all three done, none claimed";
  EXPECT_FALSE(missions->AreSecretLocksShown());
  EXPECT_FALSE(missions->IsSecretSolvedShown());
  // The secret case is open while the three rewards are still waiting, so opening it must not
  // claim or hide them.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(missions->Display(i).IsClaimButtonShown()) << i;
}

TEST_F(MissionPanelTest, FamousMissionForACaseWonEarlierIsCompleteAtOnce) {
  UseLanguage("fr");
  OpenMissions([](GameDatas& datas) { datas.SetFamousLevelFinished(0); });
  MissionDisplay& famous = missions->Display(2);
  // A single case is the target, so the gauge reads 1/1 and not the case's index, which is 0.
  EXPECT_EQ(famous.GaugeText(), "1/1");
  EXPECT_TRUE(famous.IsClaimButtonShown());
  const std::string culprit = ApplicationManager::assets().famousLevels.at(0).characterName;
  // rfind with position 0 looks only at the start of the text, so this checks the prefix.
  EXPECT_EQ(famous.MissionText().rfind("ARRÊTER ", 0), 0u) << famous.MissionText();
  // The culprit's name is shown in capitals, so only lengths are compared. They are byte counts,
  // and the accented letter takes the same number of bytes on both sides.
  EXPECT_EQ(famous.MissionText().size(), std::string("ARRÊTER ").size() + culprit.size());
  EXPECT_EQ(missions->Display(0).MissionText(), "DÉSIGNER LE BON SUSPECT X2");
  EXPECT_TRUE(missions->Display(1).IsCollectLayoutShown());
  EXPECT_EQ(missions->Display(1).CollectValueText(), "1000");
  EXPECT_TRUE(missions->Display(1).RewardIsHardCurrency());
}

TEST_F(MissionPanelTest, PlayingTheSecretCaseStartsItAndItsWinShowsSolvedUntilTheDayChanges) {
  // Each line completes one mission, so the secret case is already open when the page appears.
  OpenMissions([](GameDatas& datas) {
    FinishChoices(2);
    datas.SetFamousLevelFinished(0);
    datas.SetDailySessionSoftCurrencyGained(1000);
  });
  ASSERT_TRUE(missions->IsSecretPlayButtonShown());
  Tap(*missions->SecretCaseButton());
  Seconds(2.5);
  const auto* games = Vantor::GameManager::Instance();
  ASSERT_NE(games, nullptr);
  EXPECT_EQ(games->currentCaseType(), CaseType::SecretCase);
  ASSERT_NE(games->currentLevel(), nullptr);
  // No secret case has been done, so the first one is started.
  EXPECT_EQ(games->currentLevel()->levelIndex(), 0);

  // The win screen marks it so.
  GameDatas& datas = ApplicationManager::datas();
  // Two separate marks: one says that this secret case has been solved, the other that today's has
  // been played. The second goes away with the day, the first does not.
  datas.SetSecretLevelDone(0);
  datas.SetTodaySecretCaseDone(true);
  missions->RefreshPage();
  EXPECT_TRUE(missions->IsSecretSolvedShown());
  EXPECT_FALSE(missions->IsSecretPlayButtonShown());
  EXPECT_FALSE(missions->AreSecretLocksShown());

  // The next day, back from the background: the page is refreshed.
  harness.Scenes().BroadcastApplicationPause(true);
  // The day changes while the game is paused, so the return from the background has to notice it
  // and refresh the page.
  harness.Clock().AdvanceDays(1);
  harness.Scenes().BroadcastApplicationPause(false);
  Frames(2);
  EXPECT_FALSE(missions->IsSecretSolvedShown());
  EXPECT_EQ(missions->SecretGaugeText(), "1/3") << "famous case 0 stays won: its mission is done at once";
  // The minigame counter starts again at 0, unlike the famous case, which is a lasting success.
  EXPECT_EQ(missions->Display(0).GaugeText(), "0/2");
}

TEST_F(MissionPanelTest, SecretCaseToPlayIsTheFirstNotDoneThenTheCountModuloTheCases) {
  // Three copies of the same case are enough, because only their number and indexes matter. They
  // are copied before the list is replaced, so reading from it here is fine.
  content.assets.secretLevels = {content.assets.secretLevels.at(0), content.assets.secretLevels.at(0),
                                 content.assets.secretLevels.at(0)};
  // The index is worked out from the player's data alone, so the application is started without
  // opening a screen.
  StartRoot();
  GameDatas& datas = ApplicationManager::datas();
  EXPECT_EQ(MissionPanel::SecretCaseIndexToPlay(), 0);
  datas.SetSecretLevelDone(0);
  datas.SetSecretLevelDone(2);
  // Case 1 lies between two finished ones, so it is found by looking for a gap. Simply counting
  // the finished cases would give 2.
  EXPECT_EQ(MissionPanel::SecretCaseIndexToPlay(), 1);
  datas.SetSecretLevelDone(1);
  EXPECT_EQ(datas.GetNextSecretLevelIndexNotDoneYet(), -1);
  EXPECT_EQ(MissionPanel::SecretCaseIndexToPlay(), 0) << "3 done, mod 3";
}

TEST_F(MissionPanelTest, CountdownReadsTheTimeToLocalMidnight) {
  const char* before = std::getenv("TZ");
  // Copied into a string because the pointer from getenv may no longer hold after setenv changes
  // the variable.
  const std::string saved = before != nullptr ? before : "";
  // An hour east of UTC, without needing the zone files.
  setenv("TZ", "CET-1", 1);
  // Makes the C library read TZ again; without it local time could still follow the previous zone.
  tzset();
  // Set before the screen opens, and chosen so that local and UTC midnight differ: counting to UTC
  // midnight would read 01:00:30 and not 00:00:30.
  harness.Clock().SetUtcSeconds(kNoon + 10 * 3600 + 59 * 60 + 30);  // 22:59:30 UTC, 23:59:30 local
  OpenMissions();
  EXPECT_EQ(missions->TimerText(), "00:00:30");
  // From 23:59:30, 45 seconds lead to 00:00:15 on the next day. The countdown must start over and
  // show 24 hours less 15 seconds.
  harness.Clock().AdvanceSeconds(45);
  Frames(1);
  EXPECT_EQ(missions->TimerText(), "23:59:45");
  // The zone belongs to the whole process, so later tests would inherit it. A variable that was
  // absent before is removed and not left empty.
  if (before != nullptr) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

TEST(MissionCountdownTest, WritesHoursMinutesAndSecondsInTwoDigits) {
  EXPECT_EQ(MissionPanel::CountdownText(30), "00:00:30");
  // The longest time within one day, 24 hours less a second. The next value, 3661, puts a 1 in
  // each field to check the padding, and a negative time is held at zero.
  EXPECT_EQ(MissionPanel::CountdownText(86'399), "23:59:59");
  EXPECT_EQ(MissionPanel::CountdownText(3600 + 61), "01:01:01");
  EXPECT_EQ(MissionPanel::CountdownText(-5), "00:00:00");
}

TEST_F(MissionPanelTest, DayChangeResetsTheMissionsInTheSaveFile) {
  OpenMissions([](GameDatas& datas) {
    FinishChoices(2);
    datas.SetFamousLevelFinished(0);
  });
  Claim(0);
  Claim(2);
  // Ends the first run so that the file can be read as the next run will find it.
  QuitRun();
  Vantor::SavedDatas saved = SavedOnDisk();
  EXPECT_TRUE(saved.dailyMissionClaimeds[0]);
  EXPECT_TRUE(saved.dailyMissionCompleteds[2]);
  const std::uint32_t day = saved.dayCount;

  // The clock moves between the two runs, so it is the start of the application that has to notice
  // the new day.
  harness.Clock().AdvanceDays(1);
  NextRun();
  // Written on purpose, so that the file shows the state after the reset and not what the first
  // run left.
  ApplicationManager::datas().SaveDatas();
  saved = SavedOnDisk();
  EXPECT_EQ(saved.dayCount, day + 1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(saved.dailyMissionClaimeds[static_cast<std::size_t>(i)]) << i;
    EXPECT_FALSE(saved.dailyMissionCompleteds[static_cast<std::size_t>(i)]) << i;
  }
  // The counter's entry is still there after the reset, with its value back at 0.
  EXPECT_EQ(saved.dailySessionMinigameCounts.at(0), 0);
  // Famous case 0 stays won: its mission is done again at once, to claim again.
  EXPECT_TRUE(ApplicationManager::datas().GetFamousLevelDone(0));
}

TEST(MissionTextTest, EveryShippedMissionHasItsTextInBothLanguages) {
  // Loaded straight from the asset folder, without the fixture, whose own mission set would
  // otherwise replace the shipped ones.
  const Vantor::GameContent shipped =
      Vantor::GameContent::Load(CASEFILE_ASSETS_DIR, Vantor::ContentKinds(Vantor::AllMinigameKinds()));
  std::vector<MissionInfo> all;
  for (const auto& set : shipped.assets.dailyMissions)
    all.insert(all.end(), set.missions.begin(), set.missions.end());
  // And every kind and sub-kind a mission set may name.
  for (const Vantor::MinigameKind* kind : Vantor::AllMinigameKinds()) {
    // Built from the list of minigame kinds, so a kind that no shipped set uses yet still needs
    // its texts.
    MissionInfo mission = Mission(MissionType::CheckXMinigameCount, 2, 100);
    mission.miniGameType = kind->Type();
    // A kind without sub-kinds gives one mission and the others one per sub-kind. The same object
    // is reused in the loop, as push_back stores a copy each time.
    if (kind->SubKinds().empty()) all.push_back(mission);
    for (const std::string& sub : kind->SubKinds()) {
      mission.subGameType = sub;
      all.push_back(mission);
    }
  }
  for (const char* language : {"en", "fr"}) {
    engine::Localization texts(CASEFILE_ASSETS_DIR "/i18n", language,
                               engine::NumberCulture::ForLanguage(language));
    for (const MissionInfo& mission : all) {
      const std::string key = MissionDisplay::TermKey(mission);
      EXPECT_TRUE(texts.Contains(key)) << language << ": " << key;
      // These two types need no count in their text: the coin mission shows its amount in a field
      // of its own, and the famous one names a culprit.
      if (mission.missionType != MissionType::CollectXSoftCurrency &&
          mission.missionType != MissionType::CheckSpecificFamousCaseIndexXFinished) {
        EXPECT_NE(texts.Get(key).find("{COUNT}"), std::string::npos) << language << ": " << key;
      }
    }
  }
  MissionInfo dna = Mission(MissionType::CheckXMinigameCount, 2, 100);
  dna.miniGameType = MiniGameType::Scan;
  dna.subGameType = "DNA";
  // The key is put together from the mission type, the minigame kind and, after an underscore, the
  // sub-kind.
  EXPECT_EQ(MissionDisplay::TermKey(dna), "CheckXMinigameCountScan_DNA");
}

}  // namespace
}  // namespace menustest
