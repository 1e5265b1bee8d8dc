#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Vantor {

// What a daily mission counts. Content names the values.
enum class MissionType : std::int32_t {
  CheckXMinigameCount = 0,
  CheckSpecificFamousCaseIndexXFinished = 1,
  CollectXSoftCurrency = 2,
  CollectXHardCurrency = 3,
  FinishXRegularCase = 4,
  FinishXColdCase = 5,
};

std::string_view MissionTypeName(MissionType type);
std::optional<MissionType> ParseMissionType(std::string_view name);

}  // namespace Vantor
