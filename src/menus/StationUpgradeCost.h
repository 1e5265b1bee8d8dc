#pragma once

#include <cstdint>

namespace Vantor {

// The coins the police station's next part costs. The main screen reads it
// for the station button's red point; the station keeps the same rule.
class StationUpgradeCost {
 public:
  // `startCost` plus a step per part already bought: 250 for the first six,
  // 500 up to the 22nd, 2500 up to the 26th, 5000 beyond. A negative level
  // reads as 0.
  static std::uint64_t ForLevel(std::uint64_t startCost, std::int32_t level);
  // The price for the player's station now (the root must exist).
  static std::uint64_t Current();
};

}  // namespace Vantor
