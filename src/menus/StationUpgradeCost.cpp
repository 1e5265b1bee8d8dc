#include "menus/StationUpgradeCost.h"

#include "root/ApplicationManager.h"

namespace Vantor {

namespace {

std::uint64_t StepAt(std::int32_t part) {
  if (part < 6) return 250;
  if (part < 22) return 500;
  if (part < 26) return 2500;
  return 5000;
}

}  // namespace

std::uint64_t StationUpgradeCost::ForLevel(std::uint64_t startCost, std::int32_t level) {
  std::uint64_t cost = startCost;
  for (std::int32_t part = 0; part < level; ++part) cost += StepAt(part);
  return cost;
}

std::uint64_t StationUpgradeCost::Current() {
  return ForLevel(ApplicationManager::config().game.startUpgradeCost,
                  ApplicationManager::datas().policeStationLevel());
}

}  // namespace Vantor
