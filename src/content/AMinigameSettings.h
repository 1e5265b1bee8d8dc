#pragma once

#include <string>

namespace Vantor {

// A minigame step's own authored values ("settings" in a case file), as its
// kind reads them: each kind derives its typed record from this one. Read
// once when the case loads, so a record that exists is a valid one.
class AMinigameSettings {
 public:
  virtual ~AMinigameSettings() = default;

  // The sub-kind named by the "type" field (Scan's "DNA"); empty for kinds
  // that have none.
  std::string subKind;
};

}  // namespace Vantor
