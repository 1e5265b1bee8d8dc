/*
 * Describes the Witness step to the minigame framework: how its settings are read, its manager
 * created and its built-in player made. Creating a manager first points
 * WitnessMinigameManager::attachedUI at the current scene's panel.
 */
#include "minigames/witness/WitnessKind.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "minigames/witness/WitnessAutoplay.h"
#include "minigames/witness/WitnessMinigameManager.h"
#include "minigames/witness/WitnessMinigamePanel.h"
#include "minigames/witness/WitnessSettings.h"
#include "root/ApplicationManager.h"
#include "ui/ASceneManager.h"
#include "ui/AUIManager.h"

namespace Vantor {

namespace {

// The main scene registers one witness panel; every Witness step drives it.
// Asked again for each step: the main scene may have been built anew.
void AttachPanel() {
  ASceneManager* scene = ApplicationManager::currentSceneManager();
  // Without a scene or its UI the pointer keeps its former value; if that is null,
  // WitnessMinigameManager::Init logs an error.
  if (scene == nullptr || scene->UI() == nullptr) return;
  WitnessMinigameManager::attachedUI = &scene->UI()->GetPanel<Scene::MainScene::UI::WitnessMinigamePanel>();
}

}  // namespace

const MinigameKind& WitnessKind() {
  // Built once, on the first call, by a lambda run on the spot; later calls return the same
  // object.
  static const MinigameKind kind([] {
    MinigameKind::Definition definition;
    definition.type = MiniGameType::Witness;
    definition.readSettings = [](const ContentReader& r) { return WitnessSettings::Read(r); };
    definition.createManager = [](engine::GameObject& host,
                                  const MinigameTemplate& step) -> AMinigameManager& {
      // The panel is attached and the settings are handed over before the manager is returned,
      // because its Init reads both.
      AttachPanel();
      auto& manager = host.AddComponent<WitnessMinigameManager>();
      manager.SetStep(step);
      manager.SetSettings(step.SettingsAs<WitnessSettings>());
      return manager;
    };
    definition.createAutoplay = [](const MinigameTemplate&) -> std::unique_ptr<IAutoplayStrategy> {
      return std::make_unique<WitnessAutoplay>();
    };
    return definition;
  }());
  return kind;
}

}  // namespace Vantor
