/*
 * Converts mission types to and from the names used in content, with one array serving both
 * directions.
 */
#include "content/MissionType.h"

#include <array>

namespace Vantor {

namespace {

// The position is the enum value, so the order must follow MissionType: index 2 is
// CollectXSoftCurrency.
constexpr std::array<std::string_view, 6> kNames = {
    "CheckXMinigameCount",  "CheckSpecificFamousCaseIndexXFinished",
    "CollectXSoftCurrency", "CollectXHardCurrency",
    "FinishXRegularCase",   "FinishXColdCase"};

}  // namespace

std::string_view MissionTypeName(MissionType type) {
  const auto index = static_cast<std::size_t>(type);
  // A negative value becomes a huge index in the cast, so this one test covers both ends.
  if (index >= kNames.size()) return {};
  return kNames[index];
}

std::optional<MissionType> ParseMissionType(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<MissionType>(i);
  }
  return std::nullopt;
}

}  // namespace Vantor
