/*
 * Sets up the main scene's UI canvas with its layers and popups, and answers a back out of the
 * root panel with the leave-game popup.
 */
#include "ui/MainSceneUIManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/LeaveGamePopup.h"
#include "ui/ProcessingPopup.h"
#include "ui/ViewBuilder.h"

namespace Vantor::Scene::MainScene::UI {

// PanelsRoot and PopupsRoot dereference pointers that are filled in here, so a manager made any
// other way has none to give.
MainSceneUIManager& MainSceneUIManager::Create(engine::Scene& scene) {
  engine::GameObject& canvasObject = scene.CreateObject(kCanvasName);
  canvasObject.AddComponent<engine::ui::RectTransform>();
  canvasObject.AddComponent<engine::ui::Canvas>().SetSortOrder(kSortOrder);
  auto& manager = canvasObject.AddComponent<MainSceneUIManager>();
  engine::Transform& root = canvasObject.GetTransform();
  // The screens' panels go first (below), popups over them, the processing
  // popup over everything.
  manager.m_panelsRoot = &Vantor::UI::ViewBuilder::AddStretched(root, "Panels").GetTransform();
  engine::GameObject& popups = Vantor::UI::ViewBuilder::AddStretched(root, "Popups").GetGameObject();
  manager.m_popupsRoot = &popups.GetTransform();
  // OnLeaveRootPanel opens this popup by type alone, so it has to be registered before the player
  // can back out.
  manager.RegisterPopup(&LeaveGamePopup::Create(popups.GetTransform()));
  manager.SetProcessingPopup(&Vantor::UI::ProcessingPopup::Create(root));
  return manager;
}

void MainSceneUIManager::OnLeaveRootPanel() { OpenPopup<LeaveGamePopup>(); }

}  // namespace Vantor::Scene::MainScene::UI
