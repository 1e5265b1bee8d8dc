#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/FamousLevelData.h"

namespace Vantor {

// The player's progress, kept in "product.sav". Members are in file order:
// the file lists them in exactly this order, so new members go at the end.
// Times are whole UTC seconds since 1970.
struct SavedDatas {
  static constexpr const char* kFileName = "product.sav";

  std::uint32_t lastApplicationLaunchTime = 0;
  std::uint32_t consecutiveDaysLaunches = 0;
  std::uint32_t dayCount = 0;
  std::uint32_t lastApplicationQuitTime = 0;
  std::uint32_t lastVIPDailyGiftTime = 0;
  std::uint32_t firstApplicationLaunchTime = 0;
  std::uint32_t sessionCount = 0;
  std::uint32_t lifetimeCollect = 0;
  std::int32_t rateboxShown = 0;
  std::uint64_t coins = 0;
  std::uint64_t diamonds = 1;  // the player level
  std::uint64_t xp = 0;        // arrests toward the next level
  std::uint64_t hardCurrencies = 0;
  std::int32_t policeStationLevel = 0;
  std::int32_t levelFinishedCount = 0;
  std::int32_t coldCaseFinishedCount = 0;
  std::vector<std::int32_t> finishedCases;
  std::vector<FamousLevelData> famousLevelDatas;
  std::vector<bool> vipLevelDones;
  std::vector<bool> secretLevelDones;
  bool todaySecretCaseDone = false;
  std::vector<std::int32_t> dailySessionMinigameCounts;
  std::uint64_t dailySessionSoftCurrencyGained = 0;
  std::uint64_t dailySessionHardCurrencyGained = 0;
  std::int32_t dailySessionRegularCaseFinishedCount = 0;
  std::int32_t dailySessionColdCaseFinishedCount = 0;
  std::vector<bool> dailyMissionClaimeds{false, false, false};
  std::vector<bool> dailyMissionCompleteds{false, false, false};
  bool haveCompleteTutorial = false;
  std::uint32_t nextCollectTime = 0;

  friend bool operator==(const SavedDatas&, const SavedDatas&) = default;

  static std::filesystem::path path(const std::filesystem::path& dataFolder) {
    return dataFolder / kFileName;
  }

  // Reads the file into a fresh record and rewrites it at once. A damaged or
  // foreign file is moved aside as "product.sav.corrupt-<UTC time>" (never
  // deleted: support can still recover it) and the fresh record is used.
  // A file that is there but cannot be read is UnreadableSaveFileError, and
  // stays as it is. The record is padded to the content in every case.
  static SavedDatas LoadDatas(const std::filesystem::path& file, std::size_t famousCount,
                              std::size_t vipCount, std::size_t secretCount, std::uint32_t utcNow);
  // Rewrites the whole file atomically; false (and logged) when it failed.
  static bool SaveDatas(const SavedDatas& record, const std::filesystem::path& file);

  // The two layers of the file, for the reader, the writer and the fuzzer.
  static std::string ToJson(const SavedDatas& record);
  static std::string ToFileBytes(const SavedDatas& record);
  // Throws SaveFileError. Members absent from the text keep their initial
  // values; members that match no field are ignored.
  static SavedDatas FromJson(std::string_view text);
  static SavedDatas FromFileBytes(std::string_view bytes);

  // The remote copy of the record. No store is behind it yet: it answers at
  // once with no record, and saving does nothing.
  static void LoadCloudDatas(const std::function<void(std::optional<SavedDatas>)>& callback);
  static void SaveCloudDatas(const SavedDatas& record);

  // Pads the lists to the content; never shortens one.
  void UpdateSaveDatas(std::size_t famousCount, std::size_t vipCount, std::size_t secretCount);
};

}  // namespace Vantor
