/*
 * Builds the Scan kind on the first call and shares that one object afterwards; sub-kinds,
 * settings reader, tuning field names and tuning reader all come from the two Scan record classes.
 */
#include "minigames/scan/ScanKind.h"

#include "minigames/scan/ScanSettings.h"
#include "minigames/scan/ScanTuning.h"

namespace Vantor {

const MinigameKind& ScanKind() {
  static const MinigameKind kind([] {
    MinigameKind::Definition definition;
    definition.type = MiniGameType::Scan;
    definition.subKinds = ScanSettings::SubKinds();
    definition.readSettings = [](const ContentReader& r) { return ScanSettings::Read(r); };
    definition.tuningFields = ScanTuning::Fields();
    definition.readTuning = [](const ContentReader& r) { return ScanTuning::Read(r); };
    return definition;
  }());
  return kind;
}

}  // namespace Vantor
