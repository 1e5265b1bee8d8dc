#pragma once

#include <vector>

#include "content/MissionInfo.h"

namespace Vantor {

// One day's mission set; the game uses slots 0 to 2.
struct DailyMissionInfos {
  std::vector<MissionInfo> missions;
};

}  // namespace Vantor
