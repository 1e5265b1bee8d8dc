#include "minigames/lie_detector/LieDetectorSettings.h"

#include <string>
#include <vector>

namespace Vantor {

std::shared_ptr<const LieDetectorSettings> LieDetectorSettings::Read(const ContentReader& settings) {
  settings.RejectUnknown(std::vector<std::string>{});
  return std::make_shared<LieDetectorSettings>();
}

}  // namespace Vantor
