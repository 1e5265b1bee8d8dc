/*
 * Describes the Collect step as a set of callbacks that read its settings, create its manager and
 * create its automatic player.
 */
#include "minigames/collect/CollectKind.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "minigames/collect/CollectAutoplay.h"
#include "minigames/collect/CollectMinigameManager.h"
#include "minigames/collect/CollectSettings.h"

namespace Vantor {

const MinigameKind& CollectKind() {
  // Built on the first call; later calls return the same object.
  static const MinigameKind kind([] {
    MinigameKind::Definition definition;
    definition.type = MiniGameType::Collect;
    definition.readSettings = [](const ContentReader& r) { return CollectSettings::Read(r); };
    definition.createManager = [](engine::GameObject& host,
                                  const MinigameTemplate& step) -> AMinigameManager& {
      auto& manager = host.AddComponent<CollectMinigameManager>();
      // CollectMinigameManager::Init builds the room from Step(), so the step is set before the
      // caller receives the manager.
      manager.SetStep(step);
      return manager;
    };
    definition.createAutoplay = [](const MinigameTemplate&) -> std::unique_ptr<IAutoplayStrategy> {
      return std::make_unique<CollectAutoplay>();
    };
    return definition;
  }());
  return kind;
}

}  // namespace Vantor
