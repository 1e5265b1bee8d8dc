#include "minigames/collect/CollectSettings.h"

#include <string>
#include <vector>

namespace Vantor {

std::shared_ptr<const CollectSettings> CollectSettings::Read(const ContentReader& settings) {
  settings.RejectUnknown(std::vector<std::string>{});
  return std::make_shared<CollectSettings>();
}

}  // namespace Vantor
