#pragma once

#include <map>
#include <optional>
#include <string>

#include "services/data/JSON.h"

namespace Orlumi::Services::ExternalServices::Analytics {

// The progress counters GameEvents keeps across runs, in their stored form:
// {"numberOfRetries": {key: n}, "lastStageCleared": {mode: n},
//  "numberOfAttempt": {mode: n}, "sessionCount": n}.
class GameEventCounters {
 public:
  std::map<std::string, int> numberOfRetry;
  std::map<std::string, int> lastStageCleared;
  std::map<std::string, int> numberOfAttempt;
  // The stored session count; none when the record had none.
  std::optional<int> sessionCount;

  // Reads what it can: members of the wrong type, and counts that are not
  // integers in range, are skipped.
  static GameEventCounters FromJSON(const Libs::JSON::JSONNode& object);
  Libs::JSON::JSONNode ToJSON() const;
};

}  // namespace Orlumi::Services::ExternalServices::Analytics
