#pragma once

#include "ui/AUIManager.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace Vantor::Scene::MainScene::UI {

// The main scene's panel manager, on the canvas every screen of the scene is
// drawn on. Backing out of its root panel asks whether to leave the game
// instead of leaving at once.
class MainSceneUIManager : public Vantor::UI::AUIManager {
 public:
  static constexpr const char* kCanvasName = "MainSceneUI";
  static constexpr int kSortOrder = 0;

  // The canvas, the manager and the views it registers, in `scene`.
  static MainSceneUIManager& Create(engine::Scene& scene);

  // Where the scene's panels and popups are built: every panel draws under
  // every popup, in the order they were added.
  engine::Transform& PanelsRoot() const { return *m_panelsRoot; }
  engine::Transform& PopupsRoot() const { return *m_popupsRoot; }

 protected:
  void OnLeaveRootPanel() override;

 private:
  engine::Transform* m_panelsRoot = nullptr;
  engine::Transform* m_popupsRoot = nullptr;
};

}  // namespace Vantor::Scene::MainScene::UI
