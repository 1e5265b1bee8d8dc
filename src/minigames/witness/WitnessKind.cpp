#include "minigames/witness/WitnessKind.h"

#include "minigames/witness/WitnessSettings.h"

namespace Vantor {

const MinigameKind& WitnessKind() {
  static const MinigameKind kind([] {
    MinigameKind::Definition definition;
    definition.type = MiniGameType::Witness;
    definition.readSettings = [](const ContentReader& r) { return WitnessSettings::Read(r); };
    return definition;
  }());
  return kind;
}

}  // namespace Vantor
