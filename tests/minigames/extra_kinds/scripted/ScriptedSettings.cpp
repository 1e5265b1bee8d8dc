/*
 * Reads the one optional field, reportAs; when it is absent, the class default "Scripted" stays.
 */
#include "minigames/extra_kinds/scripted/ScriptedSettings.h"

namespace Vantor {

std::shared_ptr<const ScriptedSettings> ScriptedSettings::Read(const ContentReader& settings) {
  settings.RejectUnknown({"reportAs"});
  auto record = std::make_shared<ScriptedSettings>();
  if (settings.Has("reportAs")) settings.Read("reportAs", record->reportAs);
  return record;
}

}  // namespace Vantor
