#include "app/MainSceneManager.h"

#include "app/ApplicationManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/ads/AdsCenter.h"

namespace Vantor {

void MainSceneManager::Start() {
  // The main screen opens here once the panel manager exists.
  SetSceneReady();
  engine::Log::Info("MainSceneManager - main scene ready");
}

bool MainSceneManager::ShowInterstitial() { return ApplicationManager::canWatchInterstitial(); }

bool MainSceneManager::ShowRewardedVideo(AdEvent adEvent, const std::string& location) {
  using Orlumi::Services::ExternalServices::Ads::AdsCenter;
  if (!ApplicationManager::canWatchRewardedVideo()) return false;
  if (openProcessingPopup) openProcessingPopup("Loading ad");
  engine::Time::SetTimeScale(0.0f);
  auto close = closeProcessingPopup;
  AdsCenter::Instance()
      ->DisplayRewarded(location)
      .Then([adEvent, close](bool rewarded) {
        engine::Time::SetTimeScale(1.0f);
        if (adEvent) adEvent(rewarded ? RewardedVideoEvent::Rewarded : RewardedVideoEvent::Failed);
        if (close) close();
      })
      .Catch([adEvent, close](const Orlumi::Tools::PromiseError& error) {
        engine::Time::SetTimeScale(1.0f);
        if (close) close();
        if (adEvent) adEvent(RewardedVideoEvent::Failed);
        engine::Log::Error("MainSceneManager - rewarded video failed: " + error.Message());
      });
  return true;
}

void MainSceneManager::OnQuit() { ApplicationManager::Quit(); }

}  // namespace Vantor
