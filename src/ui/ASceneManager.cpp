/*
 * Registers the scene's manager with the application root, or loads the first scene when the root
 * is not there yet.
 */
#include "ui/ASceneManager.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "root/ApplicationManager.h"
#include "ui/AUIManager.h"

namespace Vantor {

std::string_view ASceneManager::SceneName(Scene scene) {
  return scene == Scene::InitScene ? "InitScene" : "MainScene";
}

void ASceneManager::Awake() {
  if (!ApplicationManager::isInitialized()) {
    engine::SceneManager::Get().LoadSceneAsync(std::string(SceneName(Scene::InitScene)));
    return;
  }
  ApplicationManager::SetCurrentSceneManager(this);
}

void ASceneManager::SetUIManager(Vantor::UI::AUIManager* manager) {
  m_UIManager = manager;
  // Before the root exists the manager is only stored, not linked.
  if (manager != nullptr && ApplicationManager::isInitialized()) manager->SetSceneManager(this);
}

void ASceneManager::OnDestroy() {
  // Another scene's manager may have registered already, and its entry must not be cleared.
  if (ApplicationManager::currentSceneManager() == this) ApplicationManager::SetCurrentSceneManager(nullptr);
}

}  // namespace Vantor
