/*
 * Ties the Choice step's settings reader, manager and autoplay together in one kind, built on the
 * first call and shared afterwards. The callbacks run later, once per step, so they look up the
 * scene at that moment rather than when the kind is built.
 */
#include "minigames/choice/ChoiceKind.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "minigames/choice/ChoiceAutoplay.h"
#include "minigames/choice/ChoiceMinigameManager.h"
#include "minigames/choice/ChoiceMinigamePanel.h"
#include "minigames/choice/ChoiceSettings.h"
#include "root/ApplicationManager.h"
#include "ui/ASceneManager.h"
#include "ui/AUIManager.h"

namespace Vantor {

namespace {

// The main scene registers one choice panel; every Choice step drives it.
// Asked again for each step: the main scene may have been built anew.
void AttachPanel() {
  ASceneManager* scene = ApplicationManager::currentSceneManager();
  // Leaves attachedUI as it was; if that is null, the manager's Init logs an error and shows
  // nothing.
  if (scene == nullptr || scene->UI() == nullptr) return;
  ChoiceMinigameManager::attachedUI = &scene->UI()->GetPanel<Scene::MainScene::UI::ChoiceMinigamePanel>();
}

}  // namespace

const MinigameKind& ChoiceKind() {
  static const MinigameKind kind([] {
    MinigameKind::Definition definition;
    definition.type = MiniGameType::Choice;
    definition.readSettings = [](const ContentReader& r) { return ChoiceSettings::Read(r); };
    definition.createManager = [](engine::GameObject& host,
                                  const MinigameTemplate& step) -> AMinigameManager& {
      // Has to precede the manager's Init, which fills the attached panel and subscribes to its
      // result.
      AttachPanel();
      auto& manager = host.AddComponent<ChoiceMinigameManager>();
      manager.SetStep(step);
      manager.SetSettings(step.SettingsAs<ChoiceSettings>());
      return manager;
    };
    definition.createAutoplay = [](const MinigameTemplate&) -> std::unique_ptr<IAutoplayStrategy> {
      return std::make_unique<ChoiceAutoplay>();
    };
    return definition;
  }());
  return kind;
}

}  // namespace Vantor
