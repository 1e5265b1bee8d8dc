#pragma once

#include <functional>
#include <string>

#include "cases/GameManager.h"
#include "root/RewardedVideoEvent.h"
#include "ui/ASceneManager.h"
#include "ui/MainSceneUIManager.h"

namespace Vantor {

// The main scene's manager and the only way the game shows a rewarded video.
class MainSceneManager : public ASceneManager {
 public:
  // The processing popup ("Loading ad") is shown through these while a video
  // is asked for; SetUIManager plugs in the panel manager's.
  std::function<void(const std::string&)> openProcessingPopup;
  std::function<void()> closeProcessingPopup;

  // The scene's panel manager, or null while the scene has none.
  Vantor::Scene::MainScene::UI::MainSceneUIManager* UI() const;
  void SetUIManager(Vantor::Scene::MainScene::UI::MainSceneUIManager* manager);

  // The scene's game manager, or null while the scene has none.
  GameManager* gameManager() const { return GameManager::Instance(); }

  bool ShowInterstitial() override;
  bool ShowRewardedVideo(AdEvent adEvent, const std::string& location) override;
  void CloseActivePopup(bool force);
  void OnQuit() override;

 protected:
  void Start() override;
};

}  // namespace Vantor
