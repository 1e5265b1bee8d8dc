/*
 * Builds the Rotate kind once, on the first call, and hands later callers that same object by
 * reference.
 */
#include "minigames/rotate/RotateKind.h"

#include "minigames/rotate/RotateSettings.h"

namespace Vantor {

const MinigameKind& RotateKind() {
  static const MinigameKind kind([] {
    MinigameKind::Definition definition;
    definition.type = MiniGameType::Rotate;
    definition.readSettings = [](const ContentReader& r) { return RotateSettings::Read(r); };
    return definition;
  }());
  return kind;
}

}  // namespace Vantor
