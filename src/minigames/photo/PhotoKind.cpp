#include "minigames/photo/PhotoKind.h"

#include "minigames/photo/PhotoSettings.h"
#include "minigames/photo/PhotoTuning.h"

namespace Vantor {

const MinigameKind& PhotoKind() {
  static const MinigameKind kind([] {
    MinigameKind::Definition definition;
    definition.type = MiniGameType::Photo;
    definition.readSettings = [](const ContentReader& r) { return PhotoSettings::Read(r); };
    definition.tuningFields = PhotoTuning::Fields();
    definition.readTuning = [](const ContentReader& r) { return PhotoTuning::Read(r); };
    return definition;
  }());
  return kind;
}

}  // namespace Vantor
