/*
 * Builds the configuration by laying the values of one JSON file over the defaults held by the
 * section structs. LoadFromFile refuses unknown sections and passes each one to its own function,
 * which rejects unknown fields, reads what is there and then checks the results. Because the
 * checks follow the reads, they apply to defaults and file values alike. The game section is
 * shared with the minigame kinds, which declare and read their own fields in it. Inititialize is a
 * separate, later step that subscribes the loaded configuration to an event.
 */
#include "content/GameConfig.h"

#include <cctype>
#include <fstream>
#include <string>
#include <utility>

#include "content/ContentError.h"
#include "content/ContentReader.h"
#include "engine/core/Log.h"

namespace Vantor {

namespace {

// The physics step is 1 / the frame rate: past a few hundred frames a second
// the step is too small to mean anything, and no screen shows them.
constexpr int kMinFrameRate = 1;
constexpr int kMaxFrameRate = 240;

// Without these the offers cannot be graded nor the badges given.
constexpr const char* kRequiredGameFields[] = {"rewardRankSteps", "changeOfBadgeLevels"};

// The shared reader takes a blank file for {}; the configuration refuses it,
// as a file emptied by accident would otherwise start the game on defaults.
bool IsBlankFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  char c = 0;
  while (in.get(c)) {
    // A file holding {} is not blank, as the brace ends the scan, while one of only spaces and
    // newlines is. The cast is needed because isspace is undefined for negative char values.
    if (std::isspace(static_cast<unsigned char>(c)) == 0) return false;
  }
  return true;
}

void ReadApplication(const ContentReader& r, ApplicationConfig& out) {
  r.RejectUnknown({"targetFrameRate", "splashScreenDuration", "enableRemoteSettings", "enableAds",
                   "iosAppKey", "androidAppKey", "enableOfflineEarning", "offlineEarningMinMinutes",
                   "offlineEarningMaxHours", "offlineEarningBasePerHour", "offlineEarningPerStationLevel",
                   "offlineEarningPerPlayerLevel"});
  r.Read("targetFrameRate", out.targetFrameRate);
  r.Read("splashScreenDuration", out.splashScreenDuration);
  r.Read("enableRemoteSettings", out.enableRemoteSettings);
  r.Read("enableAds", out.enableAds);
  r.Read("iosAppKey", out.iosAppKey);
  r.Read("androidAppKey", out.androidAppKey);
  r.Read("enableOfflineEarning", out.enableOfflineEarning);
  r.Read("offlineEarningMinMinutes", out.offlineEarningMinMinutes);
  r.Read("offlineEarningMaxHours", out.offlineEarningMaxHours);
  r.Read("offlineEarningBasePerHour", out.offlineEarningBasePerHour);
  r.Read("offlineEarningPerStationLevel", out.offlineEarningPerStationLevel);
  r.Read("offlineEarningPerPlayerLevel", out.offlineEarningPerPlayerLevel);
  // Only the first pair spells out its type; the list takes its element type from it, so the
  // others can be plain braces. Zero passes for these fields, only negative values are refused.
  for (const auto& [name, value] :
       {std::pair<const char*, int>{"offlineEarningMinMinutes", out.offlineEarningMinMinutes},
        {"offlineEarningMaxHours", out.offlineEarningMaxHours},
        {"offlineEarningBasePerHour", out.offlineEarningBasePerHour},
        {"offlineEarningPerStationLevel", out.offlineEarningPerStationLevel},
        {"offlineEarningPerPlayerLevel", out.offlineEarningPerPlayerLevel}}) {
    if (value < 0) r.Fail(name, "must not be negative");
  }
  // Both ends are allowed: 1 and 240 pass, 0 and 241 fail. A rate of 0 would make the physics step
  // a division by zero.
  if (out.targetFrameRate < kMinFrameRate || out.targetFrameRate > kMaxFrameRate) {
    r.Fail("targetFrameRate",
           "must be between " + std::to_string(kMinFrameRate) + " and " + std::to_string(kMaxFrameRate));
  }
  if (out.splashScreenDuration < 0) r.Fail("splashScreenDuration", "must not be negative");
  // The ad network refuses to start without its key; say so at load rather than in a log mid-run.
  if (out.iosAppKey.empty()) r.Fail("iosAppKey", "must not be empty");
  if (out.androidAppKey.empty()) r.Fail("androidAppKey", "must not be empty");
}

void ReadAds(const ContentReader& r, AdsSettings& out) {
  r.RejectUnknown({"delayBetweenInterstitials"});
  r.Read("delayBetweenInterstitials", out.delayBetweenInterstitials);
  if (out.delayBetweenInterstitials < 0) r.Fail("delayBetweenInterstitials", "must not be negative");
}

void ReadBoost(const ContentReader& r, BoostSettings& out) {
  r.RejectUnknown({"dailyGiftSoftReward", "dailyGiftHardReward", "rewardBoostMultiplier"});
  r.Read("dailyGiftSoftReward", out.dailyGiftSoftReward);
  r.Read("dailyGiftHardReward", out.dailyGiftHardReward);
  r.Read("rewardBoostMultiplier", out.rewardBoostMultiplier);
  if (out.rewardBoostMultiplier < 1) r.Fail("rewardBoostMultiplier", "must be at least 1");
}

void ReadGame(const ContentReader& r, const MinigameKinds& kinds, GameSettings& out) {
  std::vector<std::string> known = {
      "unlockMissionAtLvl4", "minimumCaseRewardGap", "worstCaseMaxReward", "midCaseMaxReward",
      "bestCaseMaxReward",   "coldCaseReward",       "rewardMultiplier",   "freeMoneyRVReward",
      "famousReward",        "famousHardPrice",      "vipReward",          "secretReward",
      "hapticTimer",         "rewardRankSteps",      "startUpgradeCost",   "changeOfBadgeLevels",
      "useOldLevel"};
  const std::vector<std::string> tuning = kinds.TuningFields();
  // The kinds' fields sit in the same JSON object, so they must join the list before RejectUnknown
  // runs, or a valid file would be refused. A new tuning field therefore has to appear in its
  // kind's TuningFields as well as in ReadTuning.
  known.insert(known.end(), tuning.begin(), tuning.end());
  r.RejectUnknown(known);
  // Both lists start empty, so without this an absent rewardRankSteps would surface only in
  // GameContent, as 0 entries instead of 3.
  for (const char* field : kRequiredGameFields) r.Require(field);
  r.Read("unlockMissionAtLvl4", out.unlockMissionAtLvl4);
  r.Read("minimumCaseRewardGap", out.minimumCaseRewardGap);
  r.Read("worstCaseMaxReward", out.worstCaseMaxReward);
  r.Read("midCaseMaxReward", out.midCaseMaxReward);
  r.Read("bestCaseMaxReward", out.bestCaseMaxReward);
  r.Read("coldCaseReward", out.coldCaseReward);
  r.Read("rewardMultiplier", out.rewardMultiplier);
  r.Read("freeMoneyRVReward", out.freeMoneyRVReward);
  r.Read("famousReward", out.famousReward);
  r.Read("famousHardPrice", out.famousHardPrice);
  r.Read("vipReward", out.vipReward);
  r.Read("secretReward", out.secretReward);
  r.Read("hapticTimer", out.hapticTimer);
  r.Read("rewardRankSteps", out.rewardRankSteps);
  r.Read("startUpgradeCost", out.startUpgradeCost);
  r.Read("changeOfBadgeLevels", out.changeOfBadgeLevels);
  r.Read("useOldLevel", out.useOldLevel);
  for (const IMinigameContent* kind : kinds.All()) {
    // Each kind is given the whole game section and picks out its own fields. A null record means
    // the kind has no tuning, and nothing is stored for its type.
    if (auto record = kind->ReadTuning(r)) out.minigames.Set(kind->Type(), std::move(record));
  }
}

}  // namespace

GameConfig GameConfig::LoadFromFile(const std::filesystem::path& file, const std::string& displayName,
                                    const MinigameKinds& kinds) {
  const nlohmann::json root = ContentReader::ParseFile(file, displayName);
  // empty() is true for {} as well as for a blank file, so the raw bytes are looked at again. A
  // file with just {} goes on and is refused below for lacking rewardRankSteps.
  if (root.empty() && IsBlankFile(file)) throw ContentError(displayName, "", "empty file");
  const ContentReader reader(root, displayName, "", file.parent_path());
  reader.RejectUnknown({"application", "ads", "boost", "game"});
  GameConfig config;
  // An absent section keeps its struct's defaults, and its read function is not called.
  if (reader.Has("application")) ReadApplication(reader.Object("application"), config.application);
  if (reader.Has("ads")) ReadAds(reader.Object("ads"), config.ads);
  if (reader.Has("boost")) ReadBoost(reader.Object("boost"), config.boost);
  // The game section holds required fields: an absent one reads as empty, so
  // the error names the field that is missing.
  const nlohmann::json noGame = nlohmann::json::object();
  if (reader.Has("game")) {
    ReadGame(reader.Object("game"), kinds, config.game);
  } else {
    ReadGame(ContentReader(noGame, displayName, "game", file.parent_path()), kinds, config.game);
  }
  return config;
}

void GameConfig::Inititialize(Utils::Event<>* remoteSettingsUpdated) {
  // Comes before the early return so that a repeated call drops the earlier subscription even when
  // the switch is off or the event is null.
  m_remoteSettingsSubscription.Reset();
  if (!application.enableRemoteSettings || remoteSettingsUpdated == nullptr) return;
  // The callback holds the address of this object, so call Inititialize only once the
  // configuration is in its final place; after a copy or move it would still point at the old
  // object.
  m_remoteSettingsSubscription = remoteSettingsUpdated->Subscribe([this] { OnRemoteSettingsUpdate(); });
}

void GameConfig::OnRemoteSettingsUpdate() { engine::Log::Info("GameConfig - OnRemoteSettingsUpdate()"); }

}  // namespace Vantor
