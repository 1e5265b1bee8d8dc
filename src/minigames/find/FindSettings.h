#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/AMinigameSettings.h"
#include "content/ContentReader.h"

namespace Vantor {

// A Find step as authored: the weapon buttons in order, which one matches,
// and the snapshot of an earlier Photo step of the case that shows the evidence.
class FindSettings : public AMinigameSettings {
 public:
  static constexpr int kMinWeapons = 2;
  static constexpr int kMaxWeapons = 4;

  std::vector<std::string> weapons;
  int trueIndex = 0;
  int evidenceTextureIndex = 0;

  // Throws ContentError naming the file and field.
  static std::shared_ptr<const FindSettings> Read(const ContentReader& settings);
};

}  // namespace Vantor
