#include "minigames/line_up/LineUpKind.h"

#include "minigames/line_up/LineUpSettings.h"

namespace Vantor {

const MinigameKind& LineUpKind() {
  static const MinigameKind kind([] {
    MinigameKind::Definition definition;
    definition.type = MiniGameType::LineUp;
    definition.readSettings = [](const ContentReader& r) { return LineUpSettings::Read(r); };
    return definition;
  }());
  return kind;
}

}  // namespace Vantor
