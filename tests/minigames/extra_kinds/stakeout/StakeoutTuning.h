#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/AMinigameTuning.h"
#include "content/ContentReader.h"

namespace Vantor {

class StakeoutTuning : public AMinigameTuning {
 public:
  float stakeoutPatience = 4.0f;  // seconds before the suspect notices the player

  static const std::vector<std::string>& Fields();
  static std::shared_ptr<const StakeoutTuning> Read(const ContentReader& game);
};

}  // namespace Vantor
