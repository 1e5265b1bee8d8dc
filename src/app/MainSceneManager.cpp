#include "app/MainSceneManager.h"

#include "app/ApplicationManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/ads/AdsCenter.h"

namespace Vantor {

Vantor::Scene::MainScene::UI::MainSceneUIManager* MainSceneManager::UI() const {
  return static_cast<Vantor::Scene::MainScene::UI::MainSceneUIManager*>(ASceneManager::UI());
}

void MainSceneManager::SetUIManager(Vantor::Scene::MainScene::UI::MainSceneUIManager* manager) {
  ASceneManager::SetUIManager(manager);
  if (manager == nullptr) return;
  openProcessingPopup = [manager](const std::string& message) { manager->OpenProcessingPopup(message); };
  closeProcessingPopup = [manager] { manager->CloseProcessingPopup(); };
}

void MainSceneManager::CloseActivePopup(bool force) {
  if (auto* manager = UI()) manager->CloseActivePopup(force);
}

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
