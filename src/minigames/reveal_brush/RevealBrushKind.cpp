/*
 * Describes the brush minigame to the rest of the game as one definition: how to read its settings
 * and tuning, and how to create its manager and its autoplay.
 */
#include "minigames/reveal_brush/RevealBrushKind.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "minigames/reveal_brush/RevealBrushAutoplay.h"
#include "minigames/reveal_brush/RevealBrushMinigameManager.h"
#include "minigames/reveal_brush/RevealBrushSettings.h"
#include "minigames/reveal_brush/RevealBrushTuning.h"

namespace Vantor {

const MinigameKind& RevealBrushKind() {
  // Built on the first call and shared by every later one, so the returned reference stays valid.
  static const MinigameKind kind([] {
    MinigameKind::Definition definition;
    definition.type = MiniGameType::RevealBrush;
    definition.subKinds = RevealBrushSettings::SubKinds();
    definition.readSettings = [](const ContentReader& r) { return RevealBrushSettings::Read(r); };
    definition.tuningFields = RevealBrushTuning::Fields();
    definition.readTuning = [](const ContentReader& r) { return RevealBrushTuning::Read(r); };
    definition.createManager = [](engine::GameObject& host,
                                  const MinigameTemplate& step) -> AMinigameManager& {
      auto& manager = host.AddComponent<RevealBrushMinigameManager>();
      // The step must be set before the manager's Init, which reads its settings and position from
      // it.
      manager.SetStep(step);
      return manager;
    };
    definition.createAutoplay = [](const MinigameTemplate&) -> std::unique_ptr<IAutoplayStrategy> {
      return std::make_unique<RevealBrushAutoplay>();
    };
    return definition;
  }());
  return kind;
}

}  // namespace Vantor
