#include "minigames/choice/ChoiceKind.h"

#include "minigames/choice/ChoiceSettings.h"

namespace Vantor {

const MinigameKind& ChoiceKind() {
  static const MinigameKind kind([] {
    MinigameKind::Definition definition;
    definition.type = MiniGameType::Choice;
    definition.readSettings = [](const ContentReader& r) { return ChoiceSettings::Read(r); };
    return definition;
  }());
  return kind;
}

}  // namespace Vantor
