/*
 * Passes an empty accepted list, so every authored field is refused, then returns a default-built
 * record.
 */
#include "minigames/scan_suspect/ScanSuspectSettings.h"

#include <string>
#include <vector>

namespace Vantor {

std::shared_ptr<const ScanSuspectSettings> ScanSuspectSettings::Read(const ContentReader& settings) {
  settings.RejectUnknown(std::vector<std::string>{});
  return std::make_shared<ScanSuspectSettings>();
}

}  // namespace Vantor
