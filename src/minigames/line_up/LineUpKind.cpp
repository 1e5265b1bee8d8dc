/*
 * Describes the line-up minigame to the rest of the game as a set of factory functions: one reads
 * a step's settings, one builds its manager, one builds its automatic player. The manager factory
 * attaches the scene's panel first, then adds the component and hands it the step and its
 * settings.
 */
#include "minigames/line_up/LineUpKind.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "minigames/line_up/LineUpAutoplay.h"
#include "minigames/line_up/LineUpMinigameManager.h"
#include "minigames/line_up/LineUpMinigamePanel.h"
#include "minigames/line_up/LineUpSettings.h"
#include "root/ApplicationManager.h"
#include "ui/ASceneManager.h"
#include "ui/AUIManager.h"

namespace Vantor {

namespace {

// The main scene registers one line-up panel; every LineUp step drives it.
// Asked again for each step: the main scene may have been built anew.
void AttachPanel() {
  ASceneManager* scene = ApplicationManager::currentSceneManager();
  // With no scene or UI, attachedUI keeps its earlier value; if that is null, the manager's Init
  // logs an error.
  if (scene == nullptr || scene->UI() == nullptr) return;
  LineUpMinigameManager::attachedUI = &scene->UI()->GetPanel<Scene::MainScene::UI::LineUpMinigamePanel>();
}

}  // namespace

const MinigameKind& LineUpKind() {
  // Built once, on the first call; the stored lambdas run later, as steps need them.
  static const MinigameKind kind([] {
    MinigameKind::Definition definition;
    definition.type = MiniGameType::LineUp;
    definition.readSettings = [](const ContentReader& r) { return LineUpSettings::Read(r); };
    definition.createManager = [](engine::GameObject& host,
                                  const MinigameTemplate& step) -> AMinigameManager& {
      AttachPanel();
      auto& manager = host.AddComponent<LineUpMinigameManager>();
      manager.SetStep(step);
      manager.SetSettings(step.SettingsAs<LineUpSettings>());
      return manager;
    };
    definition.createAutoplay = [](const MinigameTemplate&) -> std::unique_ptr<IAutoplayStrategy> {
      return std::make_unique<LineUpAutoplay>();
    };
    return definition;
  }());
  return kind;
}

}  // namespace Vantor
