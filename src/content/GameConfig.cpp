#include "content/GameConfig.h"

#include <string>

#include "content/ContentReader.h"
#include "engine/core/Log.h"

namespace Vantor {

namespace {

void ReadApplication(const ContentReader& r, ApplicationConfig& out) {
  r.RejectUnknown({"targetFrameRate", "splashScreenDuration", "enableRemoteSettings", "enableAds",
                   "iosAppKey", "androidAppKey"});
  r.Read("targetFrameRate", out.targetFrameRate);
  r.Read("splashScreenDuration", out.splashScreenDuration);
  r.Read("enableRemoteSettings", out.enableRemoteSettings);
  r.Read("enableAds", out.enableAds);
  r.Read("iosAppKey", out.iosAppKey);
  r.Read("androidAppKey", out.androidAppKey);
  if (out.targetFrameRate <= 0) r.Fail("targetFrameRate", "must be above 0");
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

void ReadGame(const ContentReader& r, GameSettings& out) {
  r.RejectUnknown({"unlockMissionAtLvl4",
                   "minimumCaseRewardGap",
                   "worstCaseMaxReward",
                   "midCaseMaxReward",
                   "bestCaseMaxReward",
                   "coldCaseReward",
                   "rewardMultiplier",
                   "freeMoneyRVReward",
                   "famousReward",
                   "famousHardPrice",
                   "vipReward",
                   "secretReward",
                   "hapticTimer",
                   "rewardRankSteps",
                   "startUpgradeCost",
                   "changeOfBadgeLevels",
                   "useOldLevel",
                   "snappingDistance",
                   "revealBrushTime",
                   "detectionRadius",
                   "revealGPEBrushStartPos",
                   "photoGPECamStartPos",
                   "scanGPEScannerStartPos"});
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
  r.Read("snappingDistance", out.snappingDistance);
  r.Read("revealBrushTime", out.revealBrushTime);
  r.Read("detectionRadius", out.detectionRadius);
  r.Read("revealGPEBrushStartPos", out.revealGPEBrushStartPos);
  r.Read("photoGPECamStartPos", out.photoGPECamStartPos);
  r.Read("scanGPEScannerStartPos", out.scanGPEScannerStartPos);
}

}  // namespace

GameConfig GameConfig::LoadFromFile(const std::filesystem::path& file, const std::string& displayName) {
  const nlohmann::json root = ContentReader::ParseFile(file, displayName);
  const ContentReader reader(root, displayName, "", file.parent_path());
  reader.RejectUnknown({"application", "ads", "boost", "game"});
  GameConfig config;
  if (reader.Has("application")) ReadApplication(reader.Object("application"), config.application);
  if (reader.Has("ads")) ReadAds(reader.Object("ads"), config.ads);
  if (reader.Has("boost")) ReadBoost(reader.Object("boost"), config.boost);
  if (reader.Has("game")) ReadGame(reader.Object("game"), config.game);
  return config;
}

void GameConfig::Inititialize(Utils::Event<>* remoteSettingsUpdated) {
  m_remoteSettingsSubscription.Reset();
  if (!application.enableRemoteSettings || remoteSettingsUpdated == nullptr) return;
  m_remoteSettingsSubscription = remoteSettingsUpdated->Subscribe([this] { OnRemoteSettingsUpdate(); });
}

void GameConfig::OnRemoteSettingsUpdate() { engine::Log::Info("GameConfig - OnRemoteSettingsUpdate()"); }

}  // namespace Vantor
