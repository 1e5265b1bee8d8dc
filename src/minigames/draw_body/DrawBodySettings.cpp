/*
 * Reads a step that has no settings, so any field at all is rejected as unknown.
 */
#include "minigames/draw_body/DrawBodySettings.h"

#include <string>
#include <vector>

namespace Vantor {

std::shared_ptr<const DrawBodySettings> DrawBodySettings::Read(const ContentReader& settings) {
  settings.RejectUnknown(std::vector<std::string>{});
  return std::make_shared<DrawBodySettings>();
}

}  // namespace Vantor
