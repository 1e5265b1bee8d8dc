#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/AMinigameSettings.h"
#include "content/ContentReader.h"

namespace Vantor {

// A Choice step as authored: the matching evidence and its owner, and three
// decoys with theirs, all pictures of the assets folder.
class ChoiceSettings : public AMinigameSettings {
 public:
  static constexpr std::size_t kDecoyCount = 3;

  std::string realData;                   // the evidence that matches
  std::string realSuspect;                // its owner's portrait
  std::vector<std::string> fakeData;      // three decoys
  std::vector<std::string> fakeSuspects;  // their owners, in the same order

  // Throws ContentError naming the file and field.
  static std::shared_ptr<const ChoiceSettings> Read(const ContentReader& settings);
};

}  // namespace Vantor
