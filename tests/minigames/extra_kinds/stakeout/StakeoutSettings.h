#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/AMinigameSettings.h"
#include "content/ContentReader.h"

namespace Vantor {

// A stakeout step: which suspect to watch, for how many hours, by day or night.
class StakeoutSettings : public AMinigameSettings {
 public:
  static const std::vector<std::string>& SubKinds();

  std::string suspect;
  int hours = 2;

  static std::shared_ptr<const StakeoutSettings> Read(const ContentReader& settings);
};

}  // namespace Vantor
