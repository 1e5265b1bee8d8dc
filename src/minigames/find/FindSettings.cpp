#include "minigames/find/FindSettings.h"

#include <string>
#include <vector>

namespace Vantor {

std::shared_ptr<const FindSettings> FindSettings::Read(const ContentReader& settings) {
  settings.RejectUnknown(std::vector<std::string>{});
  return std::make_shared<FindSettings>();
}

}  // namespace Vantor
