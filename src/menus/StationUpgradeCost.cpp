#include "menus/StationUpgradeCost.h"

#include "root/ApplicationManager.h"

namespace Vantor {

// One rule for the main screen and the station: the root keeps it.
std::uint64_t StationUpgradeCost::ForLevel(std::uint64_t startCost, std::int32_t level) {
  return ApplicationManager::PoliceStationUpgradeCost(startCost, level);
}

std::uint64_t StationUpgradeCost::Current() {
  return ApplicationManager::GetCurrentPoliceStationUpgradeCost();
}

}  // namespace Vantor
