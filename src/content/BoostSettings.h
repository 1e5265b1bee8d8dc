#pragma once

namespace Vantor {

// The permanent boost on every reward, and the daily gift.
struct BoostSettings {
  int dailyGiftSoftReward = 29000;
  int dailyGiftHardReward = 15;
  int rewardBoostMultiplier = 3;
};

}  // namespace Vantor
