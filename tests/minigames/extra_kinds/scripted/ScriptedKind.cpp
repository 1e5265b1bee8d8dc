/*
 * Builds the scripted kind once, on the first call, tying its type and name to the settings reader
 * and to a factory that adds the manager component to the host object, so the host owns it.
 */
#include "minigames/extra_kinds/scripted/ScriptedKind.h"

#include "engine/core/GameObject.h"
#include "minigames/extra_kinds/scripted/ScriptedMinigameManager.h"
#include "minigames/extra_kinds/scripted/ScriptedSettings.h"

namespace Vantor {

const MinigameKind& ScriptedKind() {
  static const MinigameKind kind([] {
    MinigameKind::Definition definition;
    definition.type = ScriptedSettings::kType;
    definition.name = ScriptedSettings::kName;
    definition.readSettings = [](const ContentReader& r) { return ScriptedSettings::Read(r); };
    definition.createManager = [](engine::GameObject& host, const MinigameTemplate&) -> AMinigameManager& {
      return host.AddComponent<ScriptedMinigameManager>();
    };
    return definition;
  }());
  return kind;
}

}  // namespace Vantor
