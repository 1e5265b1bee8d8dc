#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/AMinigameSettings.h"
#include "content/ContentReader.h"

namespace Vantor {

// A Witness step as authored: who is questioned (a witness, or the partner
// detective), their portrait, and what they remember, in the order they tell
// it. Each clue is a picture cut in the five strips of the face kit, with the
// strips the witness remembers clearly.
class WitnessSettings : public AMinigameSettings {
 public:
  static constexpr int kStripCount = 5;
  static constexpr std::size_t kMaxClues = 5;

  enum class WitnessType { Witness = 0, Partner = 1 };

  struct Clue {
    std::string image;
    // One flag per strip, top first; empty: every strip remembered.
    std::vector<bool> partsActive;
  };

  WitnessType witnessType = WitnessType::Witness;
  std::string witness;  // the portrait of the one questioned
  std::vector<Clue> clues;

  // Throws ContentError naming the file and field.
  static std::shared_ptr<const WitnessSettings> Read(const ContentReader& settings);
};

}  // namespace Vantor
