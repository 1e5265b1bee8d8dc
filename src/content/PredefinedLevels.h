#pragma once

#include <vector>

namespace Vantor {

// The classic case shown on each offer card while the player has finished as
// many distinct classic cases as this entry's position.
struct PredefinedLevels {
  std::vector<int> levelIDs;
};

}  // namespace Vantor
