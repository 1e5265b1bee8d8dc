/*
 * Describes the DrawBody step in a static built on the first call, setting just its type and
 * settings reader.
 */
#include "minigames/draw_body/DrawBodyKind.h"

#include "minigames/draw_body/DrawBodySettings.h"

namespace Vantor {

const MinigameKind& DrawBodyKind() {
  static const MinigameKind kind([] {
    MinigameKind::Definition definition;
    definition.type = MiniGameType::DrawBody;
    definition.readSettings = [](const ContentReader& r) { return DrawBodySettings::Read(r); };
    return definition;
  }());
  return kind;
}

}  // namespace Vantor
