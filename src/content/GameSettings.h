#pragma once

#include <cstdint>
#include <vector>

#include "content/MinigameTunings.h"

namespace Vantor {

// Rewards, prices and minigame tuning, in the order designers see them.
struct GameSettings {
  bool unlockMissionAtLvl4 = false;
  int minimumCaseRewardGap = 5;
  int worstCaseMaxReward = 11;
  int midCaseMaxReward = 22;
  int bestCaseMaxReward = 32;
  int coldCaseReward = 150;
  int rewardMultiplier = 10;
  int freeMoneyRVReward = 1000;
  int famousReward = 5000;
  int famousHardPrice = 40;
  int vipReward = 10000;
  int secretReward = 5000;
  float hapticTimer = 0.2f;
  std::vector<int> rewardRankSteps;  // exactly three thresholds
  std::uint64_t startUpgradeCost = 500;
  std::vector<int> changeOfBadgeLevels;  // one per badge picture
  bool useOldLevel = false;
  // The kinds' own tuning (snappingDistance, revealBrushTime...), which the
  // file keeps in this section: each kind's folder declares and reads its
  // record, e.g. minigames.Get<PuzzleTuning>(MiniGameType::Puzzle).
  MinigameTunings minigames;
};

}  // namespace Vantor
