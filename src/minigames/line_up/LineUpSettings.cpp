#include "minigames/line_up/LineUpSettings.h"

#include <string>
#include <vector>

namespace Vantor {

std::shared_ptr<const LineUpSettings> LineUpSettings::Read(const ContentReader& settings) {
  settings.RejectUnknown(std::vector<std::string>{});
  return std::make_shared<LineUpSettings>();
}

}  // namespace Vantor
