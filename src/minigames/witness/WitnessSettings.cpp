#include "minigames/witness/WitnessSettings.h"

#include <string>
#include <vector>

namespace Vantor {

std::shared_ptr<const WitnessSettings> WitnessSettings::Read(const ContentReader& settings) {
  settings.RejectUnknown(std::vector<std::string>{});
  return std::make_shared<WitnessSettings>();
}

}  // namespace Vantor
