#pragma once

#include <string>

#include "content/MiniGameType.h"
#include "content/MissionType.h"

namespace Vantor {

// One daily mission as authored.
struct MissionInfo {
  MissionType missionType = MissionType::CheckXMinigameCount;
  MiniGameType miniGameType = MiniGameType::Choice;
  // The kind's name as the content gave it; empty: the shipped name of
  // miniGameType.
  std::string miniGameName;
  std::string subGameType;
  int value = 0;
  bool rewardIsHardCurrency = false;
  int reward = 0;

  // The counter key of finished minigames: "Choice", or "Scan_DNA" with a
  // sub-kind. It must equal what the minigame reports as its type.
  std::string GetMissionTypeString() const;
};

}  // namespace Vantor
