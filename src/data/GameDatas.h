/*
 * Holds two records in memory, the progress record and the device settings, and lets the rest of
 * the game read and change them through one object. Plain getters read a field directly; plain
 * setters go through Change(), which stores the value and raises the shared `dirty` flag that
 * decides whether SaveDatas() has work to do. Changes with rules of their own, such as finishing a
 * case or moving a daily mission along, have named methods instead of a setter. LoadDatas() has to
 * come before the first save, because a record that was never loaded is not written.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "content/GameAssets.h"
#include "data/PlayerPrefDatas.h"
#include "data/SavedDatas.h"
#include "platform/IClock.h"
#include "platform/IPreferenceStore.h"
#include "util/Event.h"

namespace Vantor {

// Holds the player's progress and device settings for the run, and every rule
// that changes them. Each change sets `dirty`; SaveDatas() writes only then.
class GameDatas {
 public:
  // Raised once the progress record is available.
  static Utils::Event<> onLoadComplete;

  GameDatas(const GameAssets& assets, platform::IPreferenceStore& preferences,
            std::filesystem::path dataFolder, const platform::IClock& clock);

  // Starts false, so a new object has nothing to write. It is one flag for both records: a changed
  // volume and a changed coin balance look the same to the save.
  bool dirty = false;

  // Settings from the store, then the progress record (remote copy first,
  // else the local file); raises onLoadComplete. Throws
  // UnreadableSaveFileError when the file is there but cannot be read.
  void LoadDatas();
  // An empty optional means there is no remote record. SavedDatas::LoadCloudDatas() passes exactly
  // that, and does so before it returns, so the local file is what counts then.
  void OnCloudDatasLoaded(std::optional<SavedDatas> record);
  // Writes both records when something changed. False when the file could
  // not be written, or the record was never loaded: it stays dirty so the
  // next save tries again.
  bool SaveDatas();
  // Pushes the loaded settings to the mixer; that is no change to save.
  void LoadSettings();

  // Refers to the live record, so later setter calls show through it. Take a copy to compare the
  // state before and after a change.
  const SavedDatas& savedDatas() const { return m_savedDatas; }
  const PlayerPrefDatas& playerPrefDatas() const { return m_playerPrefDatas; }
  // Built anew from the data folder on each call and returned by value, so the caller may keep it.
  std::filesystem::path path() const { return SavedDatas::path(m_dataFolder); }
  const GameAssets& assets() const { return m_assets; }
  // Successful file writes so far in this run.
  int fileWriteCount() const { return m_fileWriteCount; }

  // Progress fields.
  std::uint64_t coins() const { return m_savedDatas.coins; }
  // Replaces the balance, it does not add to it: paying out 30 on top of 120 means passing 150.
  // The type is unsigned, so a caller must compare before it subtracts a price; 5 - 8 would wrap
  // to 18446744073709551613 and be stored like any other number.
  void SetCoins(std::uint64_t value) { Change(m_savedDatas.coins, value); }
  std::uint64_t diamonds() const { return m_savedDatas.diamonds; }
  void SetDiamonds(std::uint64_t value) { Change(m_savedDatas.diamonds, value); }
  std::uint64_t xp() const { return m_savedDatas.xp; }
  void SetXp(std::uint64_t value) { Change(m_savedDatas.xp, value); }
  std::uint64_t hardCurrencies() const { return m_savedDatas.hardCurrencies; }
  void SetHardCurrencies(std::uint64_t value) { Change(m_savedDatas.hardCurrencies, value); }
  std::int32_t policeStationLevel() const { return m_savedDatas.policeStationLevel; }
  // Stored as given, with no range check, so keeping the level meaningful is up to the caller.
  void SetPoliceStationLevel(std::int32_t value) { Change(m_savedDatas.policeStationLevel, value); }
  std::int32_t levelFinishedCount() const { return m_savedDatas.levelFinishedCount; }
  void SetLevelFinishedCount(std::int32_t value) { Change(m_savedDatas.levelFinishedCount, value); }
  std::int32_t coldCaseFinishedCount() const { return m_savedDatas.coldCaseFinishedCount; }
  void SetColdCaseFinishedCount(std::int32_t value) { Change(m_savedDatas.coldCaseFinishedCount, value); }
  std::uint32_t sessionCount() const { return m_savedDatas.sessionCount; }
  void SetSessionCount(std::uint32_t value) { Change(m_savedDatas.sessionCount, value); }
  std::uint32_t dayCount() const { return m_savedDatas.dayCount; }
  void SetDayCount(std::uint32_t value) { Change(m_savedDatas.dayCount, value); }
  std::uint32_t nextCollectTime() const { return m_savedDatas.nextCollectTime; }
  void SetNextCollectTime(std::uint32_t value) { Change(m_savedDatas.nextCollectTime, value); }
  std::int32_t rateboxShown() const { return m_savedDatas.rateboxShown; }
  void SetRateboxShown(std::int32_t value) { Change(m_savedDatas.rateboxShown, value); }
  std::uint32_t lastVIPDailyGiftTime() const { return m_savedDatas.lastVIPDailyGiftTime; }
  void SetLastVIPDailyGiftTime(std::uint32_t value) { Change(m_savedDatas.lastVIPDailyGiftTime, value); }
  std::uint32_t lastApplicationQuitTime() const { return m_savedDatas.lastApplicationQuitTime; }
  void SetLastApplicationQuitTime(std::uint32_t value) {
    Change(m_savedDatas.lastApplicationQuitTime, value);
  }
  std::uint32_t firstApplicationLaunchTime() const { return m_savedDatas.firstApplicationLaunchTime; }
  void SetFirstApplicationLaunchTime(std::uint32_t value) {
    Change(m_savedDatas.firstApplicationLaunchTime, value);
  }
  std::uint32_t lastApplicationLaunchTime() const { return m_savedDatas.lastApplicationLaunchTime; }
  void SetLastApplicationLaunchTime(std::uint32_t value) {
    Change(m_savedDatas.lastApplicationLaunchTime, value);
  }
  std::uint32_t consecutiveDaysLaunches() const { return m_savedDatas.consecutiveDaysLaunches; }
  void SetConsecutiveDaysLaunches(std::uint32_t value) {
    Change(m_savedDatas.consecutiveDaysLaunches, value);
  }
  // The list has no plain setter, unlike the fields around it. The reference points into the
  // record, so copy the list before doing anything in a loop that may change it.
  const std::vector<std::int32_t>& finishedCases() const { return m_savedDatas.finishedCases; }
  bool todaySecretCaseDone() const { return m_savedDatas.todaySecretCaseDone; }
  void SetTodaySecretCaseDone(bool value) { Change(m_savedDatas.todaySecretCaseDone, value); }
  std::uint64_t dailySessionSoftCurrencyGained() const { return m_savedDatas.dailySessionSoftCurrencyGained; }
  // Takes the new total of the day, not the latest gain: after 200, a further 50 is passed as 250.
  void SetDailySessionSoftCurrencyGained(std::uint64_t value) {
    Change(m_savedDatas.dailySessionSoftCurrencyGained, value);
  }
  std::uint64_t dailySessionHardCurrencyGained() const { return m_savedDatas.dailySessionHardCurrencyGained; }
  void SetDailySessionHardCurrencyGained(std::uint64_t value) {
    Change(m_savedDatas.dailySessionHardCurrencyGained, value);
  }

  // Settings; the sound ones also drive the mixer.
  bool isSoundActive() const { return m_playerPrefDatas.soundActive; }
  // Defined out of line because storing the flag is not enough: the mixer has to follow in the
  // same call, or the change would not be heard until the settings are pushed again.
  void SetIsSoundActive(bool value);
  bool isVibrationActive() const { return m_playerPrefDatas.vibrationActive; }
  // Nothing outside the record depends on this flag, so storing it through Change() is enough.
  void SetIsVibrationActive(bool value) { Change(m_playerPrefDatas.vibrationActive, value); }
  float musicVolume() const { return m_playerPrefDatas.musicVolume; }
  // The stored scale runs from 0 to 1, the range that loading enforces, while ApplyMixer() takes
  // decibels. The stored number can therefore not be handed to the mixer unchanged.
  void SetMusicVolume(float value);
  float sfxVolume() const { return m_playerPrefDatas.sfxVolume; }
  void SetSfxVolume(float value);
  bool enableOENotifications() const { return m_playerPrefDatas.enableOENotifications; }
  void SetEnableOENotifications(bool value) { Change(m_playerPrefDatas.enableOENotifications, value); }
  bool firstTimeOEPopup() const { return m_playerPrefDatas.firstTimeOEPopup; }
  void SetFirstTimeOEPopup(bool value) { Change(m_playerPrefDatas.firstTimeOEPopup, value); }

  // Classic and cold cases.
  void SetCaseFinished(std::int32_t caseId);

  // Famous cases. An index outside the saved list reads as not done and is
  // ignored by the writers.
  bool GetFamousLevelUnlocked(std::int32_t caseId) const;
  bool GetFamousLevelDone(std::int32_t caseId) const;
  void SetFamousLevelFinished(std::int32_t caseId);
  std::int32_t GetFamousLevelRVCount(std::int32_t caseId) const;
  void IncreaseFamousLevelRVCount(std::int32_t caseId);
  void SetFamousLevelUnlocked(std::int32_t caseId);
  // Returns a list of its own, so the caller can go through it and change cases meanwhile without
  // upsetting the loop.
  std::vector<std::int32_t> GetAvailableFamousLevels() const;
  std::int32_t famousLevelFinishedCount() const;

  // VIP and secret cases.
  bool GetVIPLevelDone(std::int32_t caseId) const;
  void SetVIPLevelDone(std::int32_t caseId);
  std::int32_t vipLevelFinishedCount() const;
  bool GetSecretLevelDone(std::int32_t caseId) const;
  void SetSecretLevelDone(std::int32_t caseId);
  std::int32_t secretLevelFinishedCount() const;
  std::int32_t GetNextSecretLevelIndexNotDoneYet() const;

  // Daily missions, slots 0 to 2.
  const MissionInfo& GetCurrentMission(int index) const;
  void SetCurrentMissionCompletion(int index, int& progress, int& target, bool& completed);
  void SetAllCurrentMissionCompletion();
  // The flags live in a list that SavedDatas::UpdateSaveDatas() pads to at least three entries, so
  // slots 0 to 2 exist after a load even when the save had no such list. Completed and claimed are
  // separate lists, since a mission can be done while its reward is still waiting.
  bool GetDailyMissionCompleted(int index) const;
  void SetDailyMissionCompleted(int index);
  bool GetDailyMissionClaimed(int index) const;
  void SetDailyMissionClaimed(int index);
  bool HasDailyMissionToClaimOrSecretCaseNotYetDone() const;
  // The record keeps these counts as a bare list of numbers without names, so a type string has to
  // be matched to a position before a count can be read or raised.
  std::int32_t GetDailySessionMinigameCount(const std::string& typeString) const;
  void IncreaseDailySessionMinigameCount(const std::string& typeString);
  void ResetAllDailySessionMinigameCount();
  std::int32_t GetDailySessionRegularCaseFinishedCount() const;
  void IncreaseDailySessionRegularCaseFinishedCount();
  std::int32_t GetDailySessionColdCaseFinishedCount() const;
  void IncreaseDailySessionColdCaseFinishedCount();
  void ResetDailySessionValues();

 private:
  // Both arguments must give the same T, so a setter whose parameter type differs from its field
  // fails to compile instead of converting silently. The old value is not compared: SetCoins(50)
  // with 50 coins still sets `dirty` and makes the next save write.
  template <typename T>
  void Change(T& field, T value) {
    field = value;
    dirty = true;
  }
  // Const, so pushing a level to the mixer cannot set `dirty` by itself; that is left to the
  // setter that changed the value.
  void ApplyMixer(const char* parameter, float decibels) const;
  int MissionSlotOf(const std::string& typeString) const;
  static void CheckSlot(int index);

  // The assets, the store and the clock are held by reference and must outlive this object. The
  // folder below is a copy of its own.
  const GameAssets& m_assets;
  platform::IPreferenceStore& m_preferences;
  std::filesystem::path m_dataFolder;
  const platform::IClock& m_clock;
  SavedDatas m_savedDatas;
  PlayerPrefDatas m_playerPrefDatas;
  int m_fileWriteCount = 0;
  // Guards the player's file. Until a load has happened m_savedDatas holds only default values,
  // and saving those would replace real progress with an empty start.
  bool m_loaded = false;
};

}  // namespace Vantor
