#include "minigames/extra_kinds/scripted/ScriptedSettings.h"

namespace Vantor {

std::shared_ptr<const ScriptedSettings> ScriptedSettings::Read(const ContentReader& settings) {
  settings.RejectUnknown({});
  return std::make_shared<ScriptedSettings>();
}

}  // namespace Vantor
