/*
 * Exercises the player's saved record together with the wallet and the save scheduler, using a
 * temporary folder, an in-memory preference store and a test clock. Tests adjust the assets or
 * preferences first and then call Load(), which builds a new GameDatas on the same folder and
 * store, so a second Load() reads what the first one wrote. Setters mark the record dirty and
 * SaveDatas() writes the file only in that state. The wallet changes balances, raises events and
 * asks for a save, which the scheduler delays until changes have stopped.
 */
#include <gtest/gtest.h>

#include <map>

#include "data/GameDatas.h"
#include "data/SaveScheduler.h"
#include "data/Wallet.h"
#include "fakes/InMemoryPreferenceStore.h"
#include "fakes/TestClock.h"
#include "harness/TempFolder.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;

// Keeps the last value sent for each parameter. Tests read it with at(), which throws if the
// parameter was never set, so a missing call fails too.
class RecordingMixer : public IAudioMixer {
 public:
  void SetFloat(const std::string& parameter, float decibels) override { values[parameter] = decibels; }
  std::map<std::string, float> values;
};

MissionInfo Mission(MissionType type, int value, MiniGameType kind = MiniGameType::Choice,
                    std::string subKind = "") {
  MissionInfo mission;
  mission.missionType = type;
  mission.miniGameType = kind;
  mission.subGameType = std::move(subKind);
  mission.value = value;
  mission.reward = 100;
  return mission;
}

// Content with two mission sets, two famous, two VIP and three secret cases.
GameAssets TestAssets() {
  // The list sizes decide which indices the tests may use: 0 to 2 for famous and secret cases, 0
  // and 1 for VIP cases. Larger indices serve as out-of-range input.
  GameAssets assets;
  assets.famousLevels.resize(3);
  assets.vipLevels.resize(2);
  assets.secretLevels.resize(3);
  // Set 0, used on day 0. Slot order matters because counters and completion flags are addressed
  // by slot: 0 is Choice, 1 is Scan_DNA, 2 is the coin mission.
  assets.dailyMissions.push_back({{Mission(MissionType::CheckXMinigameCount, 3),
                                   Mission(MissionType::CheckXMinigameCount, 2, MiniGameType::Scan, "DNA"),
                                   Mission(MissionType::CollectXSoftCurrency, 5000)}});
  // Set 1, used on odd days. The 2 in its first mission is the index of a famous case, not an
  // amount to reach.
  assets.dailyMissions.push_back(
      {{Mission(MissionType::CheckSpecificFamousCaseIndexXFinished, 2),
        Mission(MissionType::FinishXRegularCase, 2), Mission(MissionType::CheckXMinigameCount, 1)}});
  return assets;
}

class GameDatasTest : public ::testing::Test {
 protected:
  GameDatasTest() {
    m_assets.audioMixer = &m_mixer;
  }

  // Reads the record but does not apply the settings to the mixer; a test that needs this calls
  // LoadSettings() itself.
  std::unique_ptr<GameDatas> Load() {
    auto datas = std::make_unique<GameDatas>(m_assets, m_store, m_folder, m_clock);
    datas->LoadDatas();
    return datas;
  }

  // The folder must be declared before m_folder, whose initialiser asks it for the path. Members
  // are initialised in declaration order.
  harness::TempFolder m_temp{"casefile-datas"};
  fs::path m_folder = m_temp.Path();
  GameAssets m_assets = TestAssets();
  RecordingMixer m_mixer;
  fakes::InMemoryPreferenceStore m_store;
  fakes::TestClock m_clock{1'700'000'000'000};
};

TEST_F(GameDatasTest, FirstRunStartsFromDefaultsAndRaisesLoadComplete) {
  int loads = 0;
  // The event is raised while loading, so the subscription has to exist before Load() is called.
  auto subscription = GameDatas::onLoadComplete.Subscribe([&] { ++loads; });
  auto datas = Load();
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(datas->diamonds(), 1u);
  EXPECT_EQ(datas->coins(), 0u);
  EXPECT_EQ(datas->savedDatas().famousLevelDatas.size(), 3u);
  EXPECT_TRUE(datas->isSoundActive());
  EXPECT_TRUE(datas->isVibrationActive());
  EXPECT_FLOAT_EQ(datas->musicVolume(), 1.0f);
  EXPECT_FALSE(datas->enableOENotifications());
  EXPECT_TRUE(datas->firstTimeOEPopup());
  // Starting from defaults is not a change worth saving, so no file appears until something is
  // set.
  EXPECT_FALSE(fs::exists(datas->path()));
}

TEST_F(GameDatasTest, SavesOnlyWhenSomethingChanged) {
  auto datas = Load();
  // With nothing to write, a save still counts as successful, so callers need not check the dirty
  // flag first.
  EXPECT_TRUE(datas->SaveDatas());
  EXPECT_EQ(datas->fileWriteCount(), 0);
  datas->SetCoins(40);
  EXPECT_TRUE(datas->dirty);
  // The first call writes and clears the flag; the second finds nothing changed, which keeps the
  // count at 1.
  datas->SaveDatas();
  datas->SaveDatas();
  EXPECT_EQ(datas->fileWriteCount(), 1);
  EXPECT_FALSE(datas->dirty);

  auto reloaded = Load();
  EXPECT_EQ(reloaded->coins(), 40u);
  EXPECT_EQ(reloaded->fileWriteCount(), 1);  // a good file is written back at load
}

TEST_F(GameDatasTest, SettingsUseTheirKeysAndDriveTheMixerInDecibels) {
  // Preferences are stored before loading because they stand for what an earlier session left
  // behind.
  m_store.SetInt(PlayerPrefDatas::kSoundActiveKey, 0);
  m_store.SetFloat(PlayerPrefDatas::kMusicVolumeKey, 0.5f);
  auto datas = Load();
  datas->LoadSettings();
  EXPECT_FALSE(datas->dirty);
  // Volumes map linearly to decibels as (volume - 1) * 80: 0.5 gives -40, 0.25 gives -60 and 1
  // gives 0. Turning the sound off puts Master at -80 and leaves the Music and Sfx values alone.
  EXPECT_FLOAT_EQ(m_mixer.values.at("Master"), -80.0f);
  EXPECT_FLOAT_EQ(m_mixer.values.at("Music"), -40.0f);
  EXPECT_FLOAT_EQ(m_mixer.values.at("Sfx"), 0.0f);

  datas->SetIsSoundActive(true);
  datas->SetSfxVolume(0.25f);
  datas->SetIsVibrationActive(false);
  EXPECT_FLOAT_EQ(m_mixer.values.at("Master"), 0.0f);
  EXPECT_FLOAT_EQ(m_mixer.values.at("Sfx"), -60.0f);
  datas->SaveDatas();

  // The keys are written out here instead of using the constants. If a constant changed, players'
  // stored settings would no longer be found, and only literal keys reveal that.
  const auto& saved = m_store.SavedValues();
  EXPECT_EQ(std::get<int>(saved.at("muM46mbgv4674mblh353")), 1);
  EXPECT_EQ(std::get<int>(saved.at("kb457hfj343jbj3535l2")), 0);
  EXPECT_FLOAT_EQ(std::get<float>(saved.at("35ljnmh3546754jkbj078jh")), 0.25f);
  EXPECT_FLOAT_EQ(std::get<float>(saved.at("387649jvukg3563jv2gvhjkh")), 0.5f);
  EXPECT_EQ(std::get<int>(saved.at("mihsd5fg74df2gh1df5g7h")), 0);
  EXPECT_EQ(std::get<int>(saved.at("sfg57d3g496z8edf32g1sdhs")), 1);
}

TEST_F(GameDatasTest, MissionsCountFinishedMinigamesByTypeString) {
  auto datas = Load();  // dayCount 0: Choice x3, Scan_DNA x2, collect 5000 coins
  datas->IncreaseDailySessionMinigameCount("Scan_DNA");
  datas->IncreaseDailySessionMinigameCount("RevealBrush_DNA");  // no mission names it
  datas->IncreaseDailySessionMinigameCount("Choice");
  datas->IncreaseDailySessionMinigameCount("Choice");
  // One counter per slot: two Choice games in slot 0, one Scan_DNA in slot 1. The coin mission in
  // slot 2 has no minigame to count, and the unmatched RevealBrush_DNA leaves no trace.
  EXPECT_EQ(datas->savedDatas().dailySessionMinigameCounts, (std::vector<std::int32_t>{2, 1, 0}));
  EXPECT_EQ(datas->GetDailySessionMinigameCount("Scan_DNA"), 1);
  // Type strings are compared whole, so "Scan" does not pick up the count of "Scan_DNA".
  EXPECT_EQ(datas->GetDailySessionMinigameCount("Scan"), 0);

  int progress = 0, target = 0;
  // Starts as true so that the false expected below proves the call wrote it.
  bool completed = true;
  datas->SetCurrentMissionCompletion(0, progress, target, completed);
  EXPECT_EQ(progress, 2);
  EXPECT_EQ(target, 3);
  EXPECT_FALSE(completed);
  datas->IncreaseDailySessionMinigameCount("Choice");
  // The third Choice brings progress to the target of 3. The slot's lasting completed flag is set
  // as well, not just the output argument.
  datas->SetCurrentMissionCompletion(0, progress, target, completed);
  EXPECT_TRUE(completed);
  EXPECT_TRUE(datas->GetDailyMissionCompleted(0));
}

TEST_F(GameDatasTest, TwoMissionsOnOneKindShareTheFirstSlotsCount) {
  // Turns slot 2 into a second Choice mission, with a target of 1. This must precede Load(), which
  // hands the assets to the record.
  m_assets.dailyMissions[0].missions[2] = Mission(MissionType::CheckXMinigameCount, 1);
  auto datas = Load();
  datas->IncreaseDailySessionMinigameCount("Choice");
  // Only the first slot naming the kind is incremented. Slot 2 keeps a raw 0, yet its progress
  // below reads 1 because it looks up the count by type.
  EXPECT_EQ(datas->savedDatas().dailySessionMinigameCounts, (std::vector<std::int32_t>{1, 0, 0}));
  int progress = 0, target = 0;
  bool completed = false;
  datas->SetCurrentMissionCompletion(2, progress, target, completed);
  EXPECT_EQ(progress, 1);
  EXPECT_TRUE(completed);
}

TEST_F(GameDatasTest, OnlyCountedCoinGainsMoveCollectMissions) {
  auto datas = Load();
  // The wallet raises these event objects, so they are declared first and outlive it. The null
  // last argument means no save is requested.
  Wallet::ChangeEvent coins, hard;
  Wallet wallet(*datas, coins, hard, nullptr);
  // The flag tells whether a gain counts towards missions. The first 500 reach the balance only,
  // so progress is 4500 of 5000; the later counted 500 completes the mission while the balance
  // stands at 5500.
  wallet.AddCoins(500, false);
  wallet.AddCoins(4500, true);
  int progress = 0, target = 0;
  bool completed = false;
  datas->SetCurrentMissionCompletion(2, progress, target, completed);
  EXPECT_EQ(progress, 4500);
  EXPECT_FALSE(completed);
  wallet.AddCoins(500, true);
  datas->SetCurrentMissionCompletion(2, progress, target, completed);
  EXPECT_TRUE(completed);
  EXPECT_EQ(datas->coins(), 5500u);
}

TEST_F(GameDatasTest, DaySelectsTheMissionSetAndFamousMissionReadsFromTheRecord) {
  auto datas = Load();
  // The set is chosen by day modulo the number of sets: 7 % 2 = 1.
  datas->SetDayCount(7);  // two sets: day 7 uses set 1
  EXPECT_EQ(datas->GetCurrentMission(0).missionType, MissionType::CheckSpecificFamousCaseIndexXFinished);
  // Finishing the famous case at index 2 satisfies the mission directly from the case record. It
  // is a yes-or-no goal, hence progress 1 of 1 instead of a target of 2.
  datas->SetFamousLevelFinished(2);
  int progress = 0, target = 0;
  bool completed = false;
  datas->SetCurrentMissionCompletion(0, progress, target, completed);
  EXPECT_EQ(progress, 1);
  EXPECT_EQ(target, 1);
  EXPECT_TRUE(completed);
}

TEST_F(GameDatasTest, CompletedFlagStaysUntilTheDailyReset) {
  auto datas = Load();
  Wallet::ChangeEvent coins, hard;
  Wallet wallet(*datas, coins, hard, nullptr);
  wallet.AddCoins(6000, true);
  datas->SetAllCurrentMissionCompletion();
  ASSERT_TRUE(datas->GetDailyMissionCompleted(2));
  // Takes the gain back below the 5000 target. Evaluating again must not withdraw a completion
  // already reached, or an earned reward could vanish before it is claimed.
  datas->SetDailySessionSoftCurrencyGained(0);
  datas->SetAllCurrentMissionCompletion();
  EXPECT_TRUE(datas->GetDailyMissionCompleted(2));
}

TEST_F(GameDatasTest, DailyResetClearsEveryDailyValueAndNothingElse) {
  auto datas = Load();
  // Each daily value is first moved off its default so that the reset is visible. The coins and
  // the finished case are the lasting values that must survive it.
  datas->SetCoins(99);
  datas->SetCaseFinished(1);
  datas->IncreaseDailySessionMinigameCount("Choice");
  datas->IncreaseDailySessionRegularCaseFinishedCount();
  datas->IncreaseDailySessionColdCaseFinishedCount();
  datas->SetDailySessionSoftCurrencyGained(10);
  datas->SetDailySessionHardCurrencyGained(3);
  datas->SetDailyMissionCompleted(1);
  datas->SetDailyMissionClaimed(1);
  datas->SetTodaySecretCaseDone(true);
  // Saving clears the dirty flag, so finding it set after the reset shows that the reset itself
  // marks the record.
  datas->SaveDatas();

  datas->ResetDailySessionValues();
  EXPECT_TRUE(datas->dirty);
  const SavedDatas& r = datas->savedDatas();
  EXPECT_EQ(r.dailySessionMinigameCounts, (std::vector<std::int32_t>{0, 0, 0}));
  EXPECT_EQ(r.dailySessionRegularCaseFinishedCount, 0);
  EXPECT_EQ(r.dailySessionColdCaseFinishedCount, 0);
  EXPECT_EQ(r.dailySessionSoftCurrencyGained, 0u);
  EXPECT_EQ(r.dailySessionHardCurrencyGained, 0u);
  EXPECT_EQ(r.dailyMissionCompleteds, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(r.dailyMissionClaimeds, (std::vector<bool>{false, false, false}));
  EXPECT_FALSE(r.todaySecretCaseDone);
  EXPECT_EQ(r.coins, 99u);
  EXPECT_EQ(r.finishedCases, std::vector<std::int32_t>{1});
}

TEST_F(GameDatasTest, NotificationDotFollowsClaimsAndTheSecretCase) {
  auto datas = Load();
  EXPECT_FALSE(datas->HasDailyMissionToClaimOrSecretCaseNotYetDone());
  // A completed but unclaimed mission turns the dot on, and claiming it turns the dot off.
  datas->SetDailyMissionCompleted(0);
  EXPECT_TRUE(datas->HasDailyMissionToClaimOrSecretCaseNotYetDone());
  datas->SetDailyMissionClaimed(0);
  EXPECT_FALSE(datas->HasDailyMissionToClaimOrSecretCaseNotYetDone());
  // The secret case matters only once the missions of all three slots are completed and claimed.
  // That is why the dot was off earlier although the secret case had not been done.
  for (int slot : {1, 2}) {
    datas->SetDailyMissionCompleted(slot);
    datas->SetDailyMissionClaimed(slot);
  }
  EXPECT_TRUE(datas->HasDailyMissionToClaimOrSecretCaseNotYetDone());
  datas->SetTodaySecretCaseDone(true);
  EXPECT_FALSE(datas->HasDailyMissionToClaimOrSecretCaseNotYetDone());
}

TEST_F(GameDatasTest, CaseRecordsOfEveryType) {
  auto datas = Load();
  datas->SetCaseFinished(4);
  // Finishing a case again must not add a second entry.
  datas->SetCaseFinished(4);
  EXPECT_EQ(datas->finishedCases(), std::vector<std::int32_t>{4});

  // Indices past the three famous cases get neutral answers: unlocked, a count of -1 and not done.
  EXPECT_TRUE(datas->GetFamousLevelUnlocked(7));
  EXPECT_EQ(datas->GetFamousLevelRVCount(3), -1);
  EXPECT_FALSE(datas->GetFamousLevelDone(3));
  datas->SetFamousLevelFinished(3);  // beyond the list: ignored
  datas->SetFamousLevelFinished(-1);
  for (int i = 0; i < 3; ++i) datas->IncreaseFamousLevelRVCount(1);
  EXPECT_EQ(datas->GetFamousLevelRVCount(1), 3);
  EXPECT_TRUE(datas->savedDatas().famousLevelDatas[1].unlocked);
  datas->SetFamousLevelFinished(0);
  // Finished cases drop out of the available list, so finishing index 0 leaves 1 and 2.
  EXPECT_EQ(datas->GetAvailableFamousLevels(), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(datas->famousLevelFinishedCount(), 1);

  datas->SetVIPLevelDone(1);
  // Index 5 lies beyond the two VIP cases; it is ignored and the finished count stays at 1.
  datas->SetVIPLevelDone(5);
  EXPECT_TRUE(datas->GetVIPLevelDone(1));
  EXPECT_FALSE(datas->GetVIPLevelDone(5));
  EXPECT_EQ(datas->vipLevelFinishedCount(), 1);

  EXPECT_EQ(datas->GetNextSecretLevelIndexNotDoneYet(), 0);
  // The search returns the lowest index not done, so finishing 1 first still leaves 0 as the next.
  // Once the three are done it returns -1.
  datas->SetSecretLevelDone(1);
  EXPECT_EQ(datas->GetNextSecretLevelIndexNotDoneYet(), 0);
  datas->SetSecretLevelDone(0);
  datas->SetSecretLevelDone(2);
  EXPECT_EQ(datas->GetNextSecretLevelIndexNotDoneYet(), -1);
  EXPECT_EQ(datas->secretLevelFinishedCount(), 3);
}

TEST_F(GameDatasTest, CurrencyEventsCarryOldAndNewBalances) {
  auto datas = Load();
  Wallet::ChangeEvent coins, hard;
  int saveRequests = 0;
  Wallet wallet(*datas, coins, hard, [&] { ++saveRequests; });
  std::vector<std::pair<std::uint64_t, std::uint64_t>> coinChanges, hardChanges;
  auto s1 = coins.Subscribe([&](std::uint64_t o, std::uint64_t n) { coinChanges.emplace_back(o, n); });
  auto s2 = hard.Subscribe([&](std::uint64_t o, std::uint64_t n) { hardChanges.emplace_back(o, n); });
  wallet.AddCoins(100, false);
  wallet.RemoveCoins(30);
  wallet.AddHardCurrency(5, true);
  // Balances are unsigned, so 5 - 9 would wrap to a huge value. The removal stops at zero and the
  // event reports the real change, 5 to 0. The daily gain stays at 5 because spending does not
  // reduce it.
  wallet.RemoveHardCurrency(9);  // more than the balance: emptied, not wrapped
  EXPECT_EQ(coinChanges, (std::vector<std::pair<std::uint64_t, std::uint64_t>>{{0, 100}, {100, 70}}));
  EXPECT_EQ(hardChanges, (std::vector<std::pair<std::uint64_t, std::uint64_t>>{{0, 5}, {5, 0}}));
  EXPECT_EQ(datas->dailySessionHardCurrencyGained(), 5u);
  // Each of the four changes asks for a save, removals included; merging the requests is left to
  // the scheduler.
  EXPECT_EQ(saveRequests, 4);
}

TEST_F(GameDatasTest, ThreeQuickCurrencyChangesWriteOnceOneSecondAfterTheLast) {
  auto datas = Load();
  SaveScheduler scheduler([&] { datas->SaveDatas(); });
  Wallet::ChangeEvent coins, hard;
  Wallet wallet(*datas, coins, hard, [&] { scheduler.Request(); });

  const float frame = 0.05f;
  float elapsed = 0.0f;
  auto advance = [&](float seconds) {
    // The small margin absorbs float rounding, which could otherwise add one extra frame to a step
    // and blur the timing checked below.
    for (float t = 0; t < seconds - 1e-4f; t += frame) {
      scheduler.Tick(frame);
      elapsed += frame;
    }
  };
  // Changes fall at 0, 0.2 and 0.45 s, and each restarts the one-second wait. At 1.40 s nothing is
  // written, although the first change is more than a second old; by 1.50 s the wait that began at
  // 0.45 s has ended.
  wallet.AddCoins(10, true);
  advance(0.2f);
  wallet.AddHardCurrency(1, false);
  advance(0.25f);
  wallet.AddCoins(5, false);  // the last change, 0.45 s after the first
  advance(0.95f);
  EXPECT_EQ(datas->fileWriteCount(), 0);
  advance(0.1f);
  EXPECT_EQ(datas->fileWriteCount(), 1);
  // The request is used up by the write, so further idle time causes no second one.
  advance(3.0f);
  EXPECT_EQ(datas->fileWriteCount(), 1);
  EXPECT_EQ(SavedDatas::LoadDatas(datas->path(), 3, 2, 3, 0).coins, 15u);
}

TEST_F(GameDatasTest, FailedSaveStaysDirtyForTheNextTry) {
  auto datas = Load();
  datas->SetCoins(3);
  // A folder standing where the temporary file should go makes the write fail. The inner folder
  // keeps it from being empty, so a plain remove cannot clear it away.
  fs::create_directories(m_folder / "product.sav.tmp" / "blocker");
  EXPECT_FALSE(datas->SaveDatas());
  // The flag is cleared only after a successful write. Otherwise the retry would find nothing to
  // do and the coins would be lost.
  EXPECT_TRUE(datas->dirty);
  fs::remove_all(m_folder / "product.sav.tmp");
  EXPECT_TRUE(datas->SaveDatas());
  EXPECT_FALSE(datas->dirty);
}

TEST_F(GameDatasTest, RemoteRecordWinsAndIsWrittenAtOnce) {
  // Built without LoadDatas(), so the remote record is the first one this object receives.
  auto datas = std::make_unique<GameDatas>(m_assets, m_store, m_folder, m_clock);
  SavedDatas remote;
  remote.coins = 777;
  datas->OnCloudDatasLoaded(remote);
  EXPECT_EQ(datas->coins(), 777u);
  // The remote record set no famous cases, yet the list has three entries: it is fitted to the
  // assets on arrival, which keeps index access valid.
  EXPECT_EQ(datas->savedDatas().famousLevelDatas.size(), 3u);
  // Reads the file directly, with no SaveDatas() call before it, to show that accepting the remote
  // record wrote it.
  EXPECT_EQ(SavedDatas::LoadDatas(datas->path(), 0, 0, 0, 0).coins, 777u);
}

}  // namespace
}  // namespace Vantor
