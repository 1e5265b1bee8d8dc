/*
 * Describes the lie-detector step to the shared minigame code as a set of callbacks: read
 * settings, create the manager, create the autoplay. The definition is built once, on the first
 * call, and later calls return the same object.
 */
#include "minigames/lie_detector/LieDetectorKind.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "minigames/lie_detector/LieDetectorAutoplay.h"
#include "minigames/lie_detector/LieDetectorSettings.h"
#include "minigames/lie_detector/LieDetectorSuspectMinigameManager.h"
#include "minigames/lie_detector/LieDetectorSuspectMinigamePanel.h"
#include "root/ApplicationManager.h"
#include "ui/ASceneManager.h"
#include "ui/AUIManager.h"

namespace Vantor {

namespace {

// The main scene registers one lie-detector panel; every step drives it.
// Asked again for each step: the main scene may have been built anew.
void AttachPanel() {
  ASceneManager* scene = ApplicationManager::currentSceneManager();
  if (scene == nullptr || scene->UI() == nullptr) return;
  LieDetectorSuspectMinigameManager::attachedUI =
      &scene->UI()->GetPanel<Scene::MainScene::UI::LieDetectorSuspectMinigamePanel>();
}

}  // namespace

const MinigameKind& LieDetectorKind() {
  static const MinigameKind kind([] {
    MinigameKind::Definition definition;
    definition.type = MiniGameType::LieDetector;
    definition.readSettings = [](const ContentReader& r) { return LieDetectorSettings::Read(r); };
    definition.createManager = [](engine::GameObject& host,
                                  const MinigameTemplate& step) -> AMinigameManager& {
      // The panel is attached first because the manager reaches its assets through attachedUI.
      AttachPanel();
      auto& manager = host.AddComponent<LieDetectorSuspectMinigameManager>();
      manager.SetStep(step);
      // Settings and step must both be in place before the manager's Init, which builds the room
      // from them. The cast matches because readSettings above produces this same type.
      manager.SetSettings(step.SettingsAs<LieDetectorSettings>());
      return manager;
    };
    definition.createAutoplay = [](const MinigameTemplate&) -> std::unique_ptr<IAutoplayStrategy> {
      return std::make_unique<LieDetectorAutoplay>();
    };
    return definition;
  }());
  return kind;
}

}  // namespace Vantor
