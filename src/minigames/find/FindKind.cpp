#include "minigames/find/FindKind.h"

#include "minigames/find/FindSettings.h"

namespace Vantor {

const MinigameKind& FindKind() {
  static const MinigameKind kind([] {
    MinigameKind::Definition definition;
    definition.type = MiniGameType::Find;
    definition.readSettings = [](const ContentReader& r) { return FindSettings::Read(r); };
    return definition;
  }());
  return kind;
}

}  // namespace Vantor
