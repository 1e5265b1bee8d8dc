#pragma once

#include "ui/AConfirmPopup.h"

namespace engine {
class AssetManager;
class Transform;
}  // namespace engine

namespace Vantor::Scene::MainScene::UI {

// Asks whether the player wants to hear when the station's earnings are ready.
class OfflineEarningNotificationPopup : public Vantor::UI::AConfirmPopup {
 public:
  static OfflineEarningNotificationPopup& Create(engine::Transform& parent, engine::AssetManager* assets);

  explicit OfflineEarningNotificationPopup(engine::AssetManager* assets = nullptr) : m_assets(assets) {}

  void OnAcceptButtonPressed() override;

 protected:
  void Awake() override;

 private:
  engine::AssetManager* m_assets;
};

}  // namespace Vantor::Scene::MainScene::UI
