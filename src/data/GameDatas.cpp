/*
 * Keeps the player's progress and settings in memory, answers questions about them and writes them
 * out on request. Loading takes a cloud record if there is one and the local file otherwise; until
 * that is done, saving is refused. Setters change the record and raise one shared dirty flag, and
 * SaveDatas does its work only while the flag is up. Famous, VIP and secret case ids are indexes
 * into saved lists, and an id outside its list changes nothing. Daily missions come from the
 * content, chosen by the day count, while their counters are stored by slot.
 */
#include "data/GameDatas.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace Vantor {

// Static, so listeners are shared by all GameDatas objects and are not told which one finished
// loading.
Utils::Event<> GameDatas::onLoadComplete;

namespace {

constexpr int kMissionSlots = 3;

bool InList(std::int32_t caseId, std::size_t size) {
  return caseId >= 0 && static_cast<std::size_t>(caseId) < size;
}

std::int32_t CountTrue(const std::vector<bool>& flags) {
  return static_cast<std::int32_t>(std::count(flags.begin(), flags.end(), true));
}

// Progress and target compare as 32-bit signed values; the gained amounts
// count by their low 32 bits.
std::int32_t Low32(std::uint64_t value) {
  // Going through the unsigned type keeps the low bits: 4294967301 becomes 5, while 2147483648
  // becomes -2147483648 and compares as less than a positive target.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

}  // namespace

GameDatas::GameDatas(const GameAssets& assets, platform::IPreferenceStore& preferences,
                     std::filesystem::path dataFolder, const platform::IClock& clock)
    : m_assets(assets), m_preferences(preferences), m_dataFolder(std::move(dataFolder)), m_clock(clock) {
  // The record gets the content's list sizes at once, so it has them even before a load.
  m_savedDatas.UpdateSaveDatas(m_assets.famousLevels.size(), m_assets.vipLevels.size(),
                               m_assets.secretLevels.size());
}

void GameDatas::LoadDatas() {
  m_playerPrefDatas = PlayerPrefDatas::LoadDatas(m_preferences);
  // The callback holds a bare this, so the object must still exist when the cloud answer arrives.
  SavedDatas::LoadCloudDatas(
      [this](std::optional<SavedDatas> record) { OnCloudDatasLoaded(std::move(record)); });
}

void GameDatas::OnCloudDatasLoaded(std::optional<SavedDatas> record) {
  if (record) {
    m_savedDatas = std::move(*record);
    // A cloud record may have been made with other content, so it is fitted to the present case
    // counts before it is saved locally.
    m_savedDatas.UpdateSaveDatas(m_assets.famousLevels.size(), m_assets.vipLevels.size(),
                                 m_assets.secretLevels.size());
    if (SavedDatas::SaveDatas(m_savedDatas, path())) ++m_fileWriteCount;
  } else {
    // A file that is there but unreadable throws UnreadableSaveFileError out
    // of here: the record then stays unloaded and is never saved over it.
    std::error_code ignored;
    // Asked before the load, because a write is counted only if the file was there beforehand and
    // still is afterwards. With an error_code, exists answers false instead of throwing.
    const bool existed = std::filesystem::exists(path(), ignored);
    m_savedDatas = SavedDatas::LoadDatas(path(), m_assets.famousLevels.size(), m_assets.vipLevels.size(),
                                         m_assets.secretLevels.size(), m_clock.UtcNowSeconds());
    // A good file is written back by the load itself.
    if (existed && std::filesystem::exists(path(), ignored)) ++m_fileWriteCount;
  }
  // Set before the event, so that a listener which saves at once is not turned away.
  m_loaded = true;
  onLoadComplete.Invoke();
}

bool GameDatas::SaveDatas() {
  // Nothing to write counts as success, so callers may save as often as they like.
  if (!dirty) return true;
  // Until the load the record holds defaults, and writing them would replace
  // whatever the file holds (an unreadable save stays unloaded for good).
  if (!m_loaded) {
    engine::Log::Warning("GameDatas - not saving: the progress record was never loaded");
    return false;
  }
  const bool written = SavedDatas::SaveDatas(m_savedDatas, path());
  // Preferences are stored even when the progress file failed. The flag then stays up, and the
  // next save repeats both.
  m_playerPrefDatas.SaveDatas(m_preferences);
  if (!written) {
    engine::Log::Error("GameDatas - the progress record was not saved; it will be retried at the next save");
    return false;
  }
  ++m_fileWriteCount;
  dirty = false;
  return true;
}

void GameDatas::LoadSettings() {
  // Goes through the setters with the values already held, because they also pass them on to the
  // mixer.
  SetIsSoundActive(m_playerPrefDatas.soundActive);
  SetMusicVolume(m_playerPrefDatas.musicVolume);
  SetSfxVolume(m_playerPrefDatas.sfxVolume);
  // Applying stored values is no change worth saving. The flag is shared with progress, so call
  // this before making progress changes that must be saved.
  dirty = false;
}

void GameDatas::ApplyMixer(const char* parameter, float decibels) const {
  // Without a mixer the settings are still kept and saved; only the sound output is left alone.
  if (m_assets.audioMixer != nullptr) m_assets.audioMixer->SetFloat(parameter, decibels);
}

void GameDatas::SetIsSoundActive(bool value) {
  Change(m_playerPrefDatas.soundActive, value);
  // The mixer takes decibels: 0 leaves the level as it is and -80 is practically silent.
  ApplyMixer("Master", value ? 0.0f : -80.0f);
}

void GameDatas::SetMusicVolume(float value) {
  Change(m_playerPrefDatas.musicVolume, value);
  // Maps 0..1 in a straight line onto -80..0 dB: 0.5 gives -40 and 0.75 gives -20. The value is
  // not clamped, so callers keep it in that range.
  ApplyMixer("Music", value * 80.0f - 80.0f);
}

void GameDatas::SetSfxVolume(float value) {
  Change(m_playerPrefDatas.sfxVolume, value);
  ApplyMixer("Sfx", value * 80.0f - 80.0f);
}

void GameDatas::SetCaseFinished(std::int32_t caseId) {
  auto& cases = m_savedDatas.finishedCases;
  // Keeps ids unique, so the list's size is the number of distinct finished cases. A repeat does
  // not raise the dirty flag.
  if (std::find(cases.begin(), cases.end(), caseId) != cases.end()) return;
  cases.push_back(caseId);
  dirty = true;
}

bool GameDatas::GetFamousLevelUnlocked(std::int32_t) const { return true; }

bool GameDatas::GetFamousLevelDone(std::int32_t caseId) const {
  const auto& list = m_savedDatas.famousLevelDatas;
  // The range test comes first and guards the index; an unknown id reads as not done.
  return InList(caseId, list.size()) && list[static_cast<std::size_t>(caseId)].done;
}

void GameDatas::SetFamousLevelFinished(std::int32_t caseId) {
  auto& list = m_savedDatas.famousLevelDatas;
  if (!InList(caseId, list.size())) return;
  list[static_cast<std::size_t>(caseId)].done = true;
  dirty = true;
}

std::int32_t GameDatas::GetFamousLevelRVCount(std::int32_t caseId) const {
  const auto& list = m_savedDatas.famousLevelDatas;
  // -1 marks an unknown id, as 0 is a real count.
  if (!InList(caseId, list.size())) return -1;
  return list[static_cast<std::size_t>(caseId)].RVCount;
}

void GameDatas::IncreaseFamousLevelRVCount(std::int32_t caseId) {
  auto& list = m_savedDatas.famousLevelDatas;
  if (!InList(caseId, list.size())) return;
  FamousLevelData& entry = list[static_cast<std::size_t>(caseId)];
  entry.RVCount += 1;
  // The third video unlocks the case: 2 becomes 3 and the flag is set. Later videos still add to
  // the count.
  if (entry.RVCount >= 3) entry.unlocked = true;
  dirty = true;
}

void GameDatas::SetFamousLevelUnlocked(std::int32_t caseId) {
  auto& list = m_savedDatas.famousLevelDatas;
  if (!InList(caseId, list.size())) return;
  list[static_cast<std::size_t>(caseId)].unlocked = true;
  dirty = true;
}

std::vector<std::int32_t> GameDatas::GetAvailableFamousLevels() const {
  std::vector<std::int32_t> available;
  const auto& list = m_savedDatas.famousLevelDatas;
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Collects list indexes in rising order, which are the case ids the other methods take. The
    // result is empty once all are done.
    if (!list[i].done) available.push_back(static_cast<std::int32_t>(i));
  }
  return available;
}

std::int32_t GameDatas::famousLevelFinishedCount() const {
  const auto& list = m_savedDatas.famousLevelDatas;
  return static_cast<std::int32_t>(
      std::count_if(list.begin(), list.end(), [](const FamousLevelData& entry) { return entry.done; }));
}

bool GameDatas::GetVIPLevelDone(std::int32_t caseId) const {
  const auto& list = m_savedDatas.vipLevelDones;
  return InList(caseId, list.size()) && list[static_cast<std::size_t>(caseId)];
}

void GameDatas::SetVIPLevelDone(std::int32_t caseId) {
  auto& list = m_savedDatas.vipLevelDones;
  if (!InList(caseId, list.size())) return;
  list[static_cast<std::size_t>(caseId)] = true;
  dirty = true;
}

std::int32_t GameDatas::vipLevelFinishedCount() const { return CountTrue(m_savedDatas.vipLevelDones); }

bool GameDatas::GetSecretLevelDone(std::int32_t caseId) const {
  const auto& list = m_savedDatas.secretLevelDones;
  return InList(caseId, list.size()) && list[static_cast<std::size_t>(caseId)];
}

void GameDatas::SetSecretLevelDone(std::int32_t caseId) {
  auto& list = m_savedDatas.secretLevelDones;
  if (!InList(caseId, list.size())) return;
  list[static_cast<std::size_t>(caseId)] = true;
  dirty = true;
}

std::int32_t GameDatas::secretLevelFinishedCount() const { return CountTrue(m_savedDatas.secretLevelDones); }

std::int32_t GameDatas::GetNextSecretLevelIndexNotDoneYet() const {
  // Walks the content's list rather than the saved one; a case with no saved entry reads as not
  // done and can be returned. -1 means that none is left.
  for (std::size_t i = 0; i < m_assets.secretLevels.size(); ++i) {
    if (!GetSecretLevelDone(static_cast<std::int32_t>(i))) return static_cast<std::int32_t>(i);
  }
  return -1;
}

void GameDatas::CheckSlot(int index) {
  // Throws where a bad case id would be ignored, since slots are numbered by the code and not by
  // content or saves.
  if (index < 0 || index >= kMissionSlots) throw std::out_of_range("GameDatas - mission slot out of range");
}

const MissionInfo& GameDatas::GetCurrentMission(int index) const {
  CheckSlot(index);
  const auto& sets = m_assets.dailyMissions;
  // Has to come before the modulo below, which would divide by zero on an empty list.
  if (sets.empty()) throw std::logic_error("GameDatas - the content has no daily mission set");
  // The sets repeat in turn: with 7 sets, day count 9 picks the set at index 2.
  const DailyMissionInfos& set = sets[m_savedDatas.dayCount % sets.size()];
  // at() throws if the set has fewer missions than the slot asks for.
  return set.missions.at(static_cast<std::size_t>(index));
}

// Fills the three outputs and also records a reached goal in the save, so even a call made just
// for display can raise the dirty flag.
void GameDatas::SetCurrentMissionCompletion(int index, int& progress, int& target, bool& completed) {
  const MissionInfo& mission = GetCurrentMission(index);
  target = mission.value;
  switch (mission.missionType) {
    case MissionType::CheckXMinigameCount:
      progress = GetDailySessionMinigameCount(mission.GetMissionTypeString());
      break;
    case MissionType::CheckSpecificFamousCaseIndexXFinished:
      progress = GetFamousLevelDone(mission.value) ? 1 : 0;
      // Here the mission's value is a case index and not an amount, so the target taken from it
      // above is replaced: progress is 0 or 1 out of 1.
      target = 1;
      break;
    case MissionType::CollectXSoftCurrency:
      progress = Low32(m_savedDatas.dailySessionSoftCurrencyGained);
      break;
    case MissionType::CollectXHardCurrency:
      progress = Low32(m_savedDatas.dailySessionHardCurrencyGained);
      break;
    case MissionType::FinishXRegularCase:
      progress = m_savedDatas.dailySessionRegularCaseFinishedCount;
      break;
    case MissionType::FinishXColdCase:
      progress = m_savedDatas.dailySessionColdCaseFinishedCount;
      break;
  }
  completed = progress >= target;
  // The flag is only ever set here. Progress that later falls does not take it back;
  // ResetDailySessionValues does.
  if (completed) SetDailyMissionCompleted(index);
}

void GameDatas::SetAllCurrentMissionCompletion() {
  for (int slot = 0; slot < kMissionSlots; ++slot) {
    int progress = 0;
    int target = 0;
    bool completed = false;
    // The outputs are dropped; the call is made for the completion flags it stores.
    SetCurrentMissionCompletion(slot, progress, target, completed);
  }
}

bool GameDatas::GetDailyMissionCompleted(int index) const {
  CheckSlot(index);
  return m_savedDatas.dailyMissionCompleteds[static_cast<std::size_t>(index)];
}

void GameDatas::SetDailyMissionCompleted(int index) {
  CheckSlot(index);
  m_savedDatas.dailyMissionCompleteds[static_cast<std::size_t>(index)] = true;
  dirty = true;
}

bool GameDatas::GetDailyMissionClaimed(int index) const {
  CheckSlot(index);
  return m_savedDatas.dailyMissionClaimeds[static_cast<std::size_t>(index)];
}

void GameDatas::SetDailyMissionClaimed(int index) {
  CheckSlot(index);
  m_savedDatas.dailyMissionClaimeds[static_cast<std::size_t>(index)] = true;
  dirty = true;
}

bool GameDatas::HasDailyMissionToClaimOrSecretCaseNotYetDone() const {
  bool allCompleted = true;
  for (int slot = 0; slot < kMissionSlots; ++slot) {
    // A reward waiting in any slot decides the answer at once, even if the secret case is already
    // done.
    if (GetDailyMissionCompleted(slot) && !GetDailyMissionClaimed(slot)) return true;
    allCompleted = allCompleted && GetDailyMissionCompleted(slot);
  }
  if (m_savedDatas.todaySecretCaseDone) return false;
  // At this point a completed slot is also claimed. Three such slots with the secret case open
  // give true, two give false.
  return allCompleted;
}

int GameDatas::MissionSlotOf(const std::string& typeString) const {
  for (int slot = 0; slot < kMissionSlots; ++slot) {
    // The mission type is not looked at, so a currency mission left at the default kind also has
    // the key "Choice". The first match wins, and as reading and counting both come through here,
    // they agree on the slot.
    if (GetCurrentMission(slot).GetMissionTypeString() == typeString) return slot;
  }
  return -1;
}

std::int32_t GameDatas::GetDailySessionMinigameCount(const std::string& typeString) const {
  const int slot = MissionSlotOf(typeString);
  // 0 stands both for a key that no current mission has and for a counter not yet raised.
  if (slot < 0) return 0;
  return m_savedDatas.dailySessionMinigameCounts[static_cast<std::size_t>(slot)];
}

void GameDatas::IncreaseDailySessionMinigameCount(const std::string& typeString) {
  const int slot = MissionSlotOf(typeString);
  // Minigames outside the day's missions are not counted. Completion is not updated here either,
  // but when SetCurrentMissionCompletion next runs.
  if (slot < 0) return;
  m_savedDatas.dailySessionMinigameCounts[static_cast<std::size_t>(slot)] += 1;
  dirty = true;
}

void GameDatas::ResetAllDailySessionMinigameCount() {
  std::fill(m_savedDatas.dailySessionMinigameCounts.begin(), m_savedDatas.dailySessionMinigameCounts.end(),
            0);
  dirty = true;
}

std::int32_t GameDatas::GetDailySessionRegularCaseFinishedCount() const {
  return m_savedDatas.dailySessionRegularCaseFinishedCount;
}

void GameDatas::IncreaseDailySessionRegularCaseFinishedCount() {
  m_savedDatas.dailySessionRegularCaseFinishedCount += 1;
  dirty = true;
}

std::int32_t GameDatas::GetDailySessionColdCaseFinishedCount() const {
  return m_savedDatas.dailySessionColdCaseFinishedCount;
}

void GameDatas::IncreaseDailySessionColdCaseFinishedCount() {
  m_savedDatas.dailySessionColdCaseFinishedCount += 1;
  dirty = true;
}

void GameDatas::ResetDailySessionValues() {
  // Flags and counters belong to slots, not to missions, so values left from one day would count
  // towards the next day's set. The day count is not changed here; the caller handles it.
  std::fill(m_savedDatas.dailyMissionCompleteds.begin(), m_savedDatas.dailyMissionCompleteds.end(), false);
  std::fill(m_savedDatas.dailyMissionClaimeds.begin(), m_savedDatas.dailyMissionClaimeds.end(), false);
  m_savedDatas.todaySecretCaseDone = false;
  m_savedDatas.dailySessionRegularCaseFinishedCount = 0;
  m_savedDatas.dailySessionColdCaseFinishedCount = 0;
  m_savedDatas.dailySessionSoftCurrencyGained = 0;
  m_savedDatas.dailySessionHardCurrencyGained = 0;
  ResetAllDailySessionMinigameCount();
  dirty = true;
}

}  // namespace Vantor
