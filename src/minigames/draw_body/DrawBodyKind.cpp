/*
 * Bundles the chalk step's settings reader, manager factory and autoplay factory into one record.
 */
#include "minigames/draw_body/DrawBodyKind.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "minigames/draw_body/DrawBodyAutoplay.h"
#include "minigames/draw_body/DrawBodySettings.h"
#include "minigames/draw_body/DrawMinigameManager.h"

namespace Vantor {

const MinigameKind& DrawBodyKind() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  static const MinigameKind kind([] {
    MinigameKind::Definition definition;
    definition.type = MiniGameType::DrawBody;
    definition.readSettings = [](const ContentReader& r) { return DrawBodySettings::Read(r); };
    definition.createManager = [](engine::GameObject& host,
                                  const MinigameTemplate& step) -> AMinigameManager& {
      auto& manager = host.AddComponent<DrawMinigameManager>();
      // The step is handed over before the manager is returned, since its Init reads the settings
      // through Step().
      manager.SetStep(step);
      return manager;
    };
    definition.createAutoplay = [](const MinigameTemplate&) -> std::unique_ptr<IAutoplayStrategy> {
      return std::make_unique<DrawBodyAutoplay>();
    };
    return definition;
  }());
  return kind;
}

}  // namespace Vantor
