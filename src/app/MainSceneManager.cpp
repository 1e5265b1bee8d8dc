/*
 * Runs the main scene's side of the UI: it opens the main panel at the start, fills the
 * processing-popup callbacks and plays rewarded videos. ShowRewardedVideo uses the callbacks that
 * SetUIManager fills; while they are unset, the video plays without the popup. Steps that need the
 * UI manager check it for null first.
 */
#include "app/MainSceneManager.h"

#include <memory>

#include "engine/core/Log.h"
#include "input/GamePause.h"
#include "menus/MainPanel.h"
#include "menus/RatingPopup.h"
#include "root/ApplicationManager.h"
#include "services/ads/AdsCenter.h"

namespace Vantor {

using Scene::MainScene::UI::MainPanel;
using Scene::MainScene::UI::RatingPopup;

// The cast is unchecked, so it is valid only while the stored manager was set through SetUIManager
// below, which accepts this type alone; null stays null.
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
  // The store-rating prompt asks through this scene's rating popup.
  if (auto* manager = UI();
      manager != nullptr && manager->HasPopup(Vantor::UI::UIViewType::Of<RatingPopup>())) {
    manager->GetPopup<RatingPopup>().AttachPrompt(ApplicationManager::ratingPrompt());
  }
  SetSceneReady();
  engine::Log::Info("MainSceneManager - main scene ready");
  if (auto* manager = UI();
      manager != nullptr && manager->HasPanel(Vantor::UI::UIViewType::Of<MainPanel>())) {
    manager->OpenPanel<MainPanel>(true, false);
  }
}

bool MainSceneManager::ShowInterstitial() { return ApplicationManager::canWatchInterstitial(); }

bool MainSceneManager::ShowRewardedVideo(AdEvent adEvent, const std::string& location) {
  using Orlumi::Services::ExternalServices::Ads::AdsCenter;
  // False means no video was started and `adEvent` will not be called; on true the outcome arrives
  // through `adEvent`, if one was given.
  if (!ApplicationManager::canWatchRewardedVideo()) return false;
  if (openProcessingPopup) openProcessingPopup("Loading ad");
  // Game time stands while the video plays. The hold is shared by the two
  // endings; releasing it leaves any other pause (a popup's) in force.
  auto pause = std::make_shared<GamePause::Hold>(GamePause::Acquire("rewarded video"));
  // Copied into the handlers, which then do not need `this` when the video ends.
  auto close = closeProcessingPopup;
  AdsCenter::Instance()
      ->DisplayRewarded(location)
      .Then([adEvent, close, pause](bool rewarded) {
        pause->Release();
        // A video that ends without a reward counts as Failed, just like an error.
        if (adEvent) adEvent(rewarded ? RewardedVideoEvent::Rewarded : RewardedVideoEvent::Failed);
        if (close) close();
      })
      .Catch([adEvent, close, pause](const Orlumi::Tools::PromiseError& error) {
        pause->Release();
        if (close) close();
        if (adEvent) adEvent(RewardedVideoEvent::Failed);
        engine::Log::Error("MainSceneManager - rewarded video failed: " + error.Message());
      });
  return true;
}

void MainSceneManager::OnQuit() { ApplicationManager::Quit(); }

}  // namespace Vantor
