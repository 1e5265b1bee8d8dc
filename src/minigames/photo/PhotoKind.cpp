/*
 * Describes the Photo minigame to the code that runs steps: how its settings and tuning are read,
 * and how its manager and autoplay are made. The description is filled in on the first call and
 * the same object is returned from then on.
 */
#include "minigames/photo/PhotoKind.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "minigames/photo/PhotoAutoplay.h"
#include "minigames/photo/PhotoMinigameManager.h"
#include "minigames/photo/PhotoMinigamePanel.h"
#include "minigames/photo/PhotoSettings.h"
#include "minigames/photo/PhotoTuning.h"
#include "root/ApplicationManager.h"
#include "ui/ASceneManager.h"
#include "ui/AUIManager.h"

namespace Vantor {

namespace {

// The main scene registers one photo panel; every Photo step drives it.
// Asked again for each step: the main scene may have been built anew.
void AttachPanel() {
  ASceneManager* scene = ApplicationManager::currentSceneManager();
  if (scene == nullptr || scene->UI() == nullptr) return;
  PhotoMinigameManager::attachedUI = &scene->UI()->GetPanel<Scene::MainScene::UI::PhotoMinigamePanel>();
}

}  // namespace

const MinigameKind& PhotoKind() {
  static const MinigameKind kind([] {
    MinigameKind::Definition definition;
    definition.type = MiniGameType::Photo;
    definition.readSettings = [](const ContentReader& r) { return PhotoSettings::Read(r); };
    definition.tuningFields = PhotoTuning::Fields();
    definition.readTuning = [](const ContentReader& r) { return PhotoTuning::Read(r); };
    definition.createManager = [](engine::GameObject& host,
                                  const MinigameTemplate& step) -> AMinigameManager& {
      // The panel is attached before the manager is made, because the manager loads its pictures
      // through attachedUI and fills that panel in Init.
      AttachPanel();
      auto& manager = host.AddComponent<PhotoMinigameManager>();
      manager.SetStep(step);
      return manager;
    };
    // A new strategy for each request, since PhotoAutoplay keeps its target and wait count between
    // calls.
    definition.createAutoplay = [](const MinigameTemplate&) -> std::unique_ptr<IAutoplayStrategy> {
      return std::make_unique<PhotoAutoplay>();
    };
    return definition;
  }());
  return kind;
}

}  // namespace Vantor
