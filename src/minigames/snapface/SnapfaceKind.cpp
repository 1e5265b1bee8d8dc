#include "minigames/snapface/SnapfaceKind.h"

#include "minigames/snapface/SnapfaceSettings.h"

namespace Vantor {

const MinigameKind& SnapfaceKind() {
  static const MinigameKind kind([] {
    MinigameKind::Definition definition;
    definition.type = MiniGameType::Snapface;
    definition.subKinds = SnapfaceSettings::SubKinds();
    definition.readSettings = [](const ContentReader& r) { return SnapfaceSettings::Read(r); };
    return definition;
  }());
  return kind;
}

}  // namespace Vantor
