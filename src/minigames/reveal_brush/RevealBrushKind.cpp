#include "minigames/reveal_brush/RevealBrushKind.h"

#include "minigames/reveal_brush/RevealBrushSettings.h"
#include "minigames/reveal_brush/RevealBrushTuning.h"

namespace Vantor {

const MinigameKind& RevealBrushKind() {
  static const MinigameKind kind([] {
    MinigameKind::Definition definition;
    definition.type = MiniGameType::RevealBrush;
    definition.subKinds = RevealBrushSettings::SubKinds();
    definition.readSettings = [](const ContentReader& r) { return RevealBrushSettings::Read(r); };
    definition.tuningFields = RevealBrushTuning::Fields();
    definition.readTuning = [](const ContentReader& r) { return RevealBrushTuning::Read(r); };
    return definition;
  }());
  return kind;
}

}  // namespace Vantor
