/*
 * Refuses every authored field by passing an empty accepted list, then returns a default-built
 * record.
 */
#include "minigames/rotate/RotateSettings.h"

#include <string>
#include <vector>

namespace Vantor {

std::shared_ptr<const RotateSettings> RotateSettings::Read(const ContentReader& settings) {
  settings.RejectUnknown(std::vector<std::string>{});
  return std::make_shared<RotateSettings>();
}

}  // namespace Vantor
