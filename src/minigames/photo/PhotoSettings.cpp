#include "minigames/photo/PhotoSettings.h"

#include <string>
#include <vector>

namespace Vantor {

std::shared_ptr<const PhotoSettings> PhotoSettings::Read(const ContentReader& settings) {
  settings.RejectUnknown(std::vector<std::string>{});
  return std::make_shared<PhotoSettings>();
}

}  // namespace Vantor
