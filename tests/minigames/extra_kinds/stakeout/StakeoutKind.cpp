/*
 * Builds the stakeout kind once, on the first call, from its sub-kinds, settings reader and tuning
 * reader. The manager factory is left unset, so the definition describes content to read, not a
 * step to run.
 */
#include "minigames/extra_kinds/stakeout/StakeoutKind.h"

#include "minigames/extra_kinds/stakeout/StakeoutSettings.h"
#include "minigames/extra_kinds/stakeout/StakeoutTuning.h"

namespace Vantor {

const MinigameKind& StakeoutKind() {
  static const MinigameKind kind([] {
    MinigameKind::Definition definition;
    definition.type = static_cast<MiniGameType>(15);
    definition.name = "Stakeout";
    definition.subKinds = StakeoutSettings::SubKinds();
    definition.readSettings = [](const ContentReader& r) { return StakeoutSettings::Read(r); };
    definition.tuningFields = StakeoutTuning::Fields();
    definition.readTuning = [](const ContentReader& r) { return StakeoutTuning::Read(r); };
    return definition;
  }());
  return kind;
}

}  // namespace Vantor
