/*
 * Binds the rotate step's settings reader, manager and autoplay strategy into one kind record, so
 * callers reach them through the definition's functions.
 */
#include "minigames/rotate/RotateKind.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "minigames/rotate/RotateAutoplay.h"
#include "minigames/rotate/RotateMinigameManager.h"
#include "minigames/rotate/RotateSettings.h"

namespace Vantor {

const MinigameKind& RotateKind() {
  // The lambda fills the definition once, on the first call; later calls return the same object.
  static const MinigameKind kind([] {
    MinigameKind::Definition definition;
    definition.type = MiniGameType::Rotate;
    definition.readSettings = [](const ContentReader& r) { return RotateSettings::Read(r); };
    definition.createManager = [](engine::GameObject& host,
                                  const MinigameTemplate& step) -> AMinigameManager& {
      auto& manager = host.AddComponent<RotateMinigameManager>();
      // The step goes in before the manager is returned, because Init() reads its settings and
      // position from it.
      manager.SetStep(step);
      return manager;
    };
    definition.createAutoplay = [](const MinigameTemplate&) -> std::unique_ptr<IAutoplayStrategy> {
      return std::make_unique<RotateAutoplay>();
    };
    return definition;
  }());
  return kind;
}

}  // namespace Vantor
