#include "minigames/collect/CollectKind.h"

#include "minigames/collect/CollectSettings.h"

namespace Vantor {

const MinigameKind& CollectKind() {
  static const MinigameKind kind([] {
    MinigameKind::Definition definition;
    definition.type = MiniGameType::Collect;
    definition.readSettings = [](const ContentReader& r) { return CollectSettings::Read(r); };
    return definition;
  }());
  return kind;
}

}  // namespace Vantor
