#pragma once

#include <cstdint>

namespace Vantor {

// Saved state of one famous case, by its index in the famous case list.
struct FamousLevelData {
  bool unlocked = false;
  std::int32_t RVCount = 0;  // rewarded videos watched toward unlocking
  bool done = false;

  friend bool operator==(const FamousLevelData&, const FamousLevelData&) = default;
};

}  // namespace Vantor
