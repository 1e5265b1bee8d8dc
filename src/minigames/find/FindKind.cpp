/*
 * Defines how a Find step is read, run and autoplayed, in one definition built on first use.
 * createManager points the manager class at the scene's shared panel, then adds a manager to the
 * host and gives it the step. The autoplay factory returns a fresh player each time, so tap state
 * is not shared between players.
 */
#include "minigames/find/FindKind.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "minigames/find/FindAutoplay.h"
#include "minigames/find/FindMinigameManager.h"
#include "minigames/find/FindMinigamePanel.h"
#include "minigames/find/FindSettings.h"
#include "root/ApplicationManager.h"
#include "ui/ASceneManager.h"
#include "ui/AUIManager.h"

namespace Vantor {

namespace {

// The main scene registers one find panel; every Find step drives it.
void AttachPanel() {
  ASceneManager* scene = ApplicationManager::currentSceneManager();
  // With no scene or UI, attachedUI keeps its earlier value; the manager's Init logs an error if
  // that is null.
  if (scene == nullptr || scene->UI() == nullptr) return;
  FindMinigameManager::attachedUI = &scene->UI()->GetPanel<Scene::MainScene::UI::FindMinigamePanel>();
}

}  // namespace

const MinigameKind& FindKind() {
  static const MinigameKind kind([] {
    MinigameKind::Definition definition;
    definition.type = MiniGameType::Find;
    definition.readSettings = [](const ContentReader& r) { return FindSettings::Read(r); };
    definition.createManager = [](engine::GameObject& host,
                                  const MinigameTemplate& step) -> AMinigameManager& {
      AttachPanel();
      auto& manager = host.AddComponent<FindMinigameManager>();
      manager.SetStep(step);
      return manager;
    };
    definition.createAutoplay = [](const MinigameTemplate&) -> std::unique_ptr<IAutoplayStrategy> {
      return std::make_unique<FindAutoplay>();
    };
    return definition;
  }());
  return kind;
}

}  // namespace Vantor
