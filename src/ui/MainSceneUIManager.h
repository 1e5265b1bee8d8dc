#pragma once

#include "ui/AUIManager.h"

namespace engine {
class Scene;
}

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

 protected:
  void OnLeaveRootPanel() override;
};

}  // namespace Vantor::Scene::MainScene::UI
