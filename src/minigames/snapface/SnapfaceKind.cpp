/*
 * Builds the Snapface kind once, on the first call, and shares it by reference. Besides the
 * sub-kinds and the settings reader, it supplies two factories: one adds the manager to the host
 * object and gives it its step before returning it, the other makes a new automatic player on each
 * call.
 */
#include "minigames/snapface/SnapfaceKind.h"

#include "engine/core/GameObject.h"
#include "minigames/snapface/SnapfaceAutoplay.h"
#include "minigames/snapface/SnapfaceMinigameManager.h"
#include "minigames/snapface/SnapfaceSettings.h"

namespace Vantor {

const MinigameKind& SnapfaceKind() {
  static const MinigameKind kind([] {
    MinigameKind::Definition definition;
    definition.type = MiniGameType::Snapface;
    definition.subKinds = SnapfaceSettings::SubKinds();
    definition.readSettings = [](const ContentReader& r) { return SnapfaceSettings::Read(r); };
    definition.createManager = [](engine::GameObject& host,
                                  const MinigameTemplate& step) -> AMinigameManager& {
      auto& manager = host.AddComponent<SnapfaceMinigameManager>();
      manager.SetStep(step);
      return manager;
    };
    definition.createAutoplay = [](const MinigameTemplate&) -> std::unique_ptr<IAutoplayStrategy> {
      return std::make_unique<SnapfaceAutoplay>();
    };
    return definition;
  }());
  return kind;
}

}  // namespace Vantor
