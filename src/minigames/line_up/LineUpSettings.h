#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/AMinigameSettings.h"
#include "content/ContentReader.h"

namespace Vantor {

// A LineUp step as authored: the suspects standing in the line-up, left to
// right, which of them did it, and the clues the case has gathered so far.
class LineUpSettings : public AMinigameSettings {
 public:
  static constexpr std::size_t kMinSuspects = 4;
  static constexpr std::size_t kMaxSuspects = 5;
  static constexpr std::size_t kMinClues = 1;
  static constexpr std::size_t kMaxClues = 3;

  std::vector<std::string> suspects;  // pictures, left to right, all different
  int culprit = 0;                    // index in `suspects`
  std::vector<std::string> clues;     // pictures, shown in this order

  // Throws ContentError naming the file and field.
  static std::shared_ptr<const LineUpSettings> Read(const ContentReader& settings);
};

}  // namespace Vantor
