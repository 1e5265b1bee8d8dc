#include "minigames/puzzle/PuzzleSettings.h"

#include <string>
#include <vector>

namespace Vantor {

std::shared_ptr<const PuzzleSettings> PuzzleSettings::Read(const ContentReader& settings) {
  settings.RejectUnknown(std::vector<std::string>{});
  return std::make_shared<PuzzleSettings>();
}

}  // namespace Vantor
