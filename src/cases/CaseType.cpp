/*
 * Turns a raw number into a checked case type, and maps a type to its reporting name and its list
 * of cases. Normal and cold cases share both.
 */
#include "cases/CaseType.h"

#include "content/GameAssets.h"
#include "content/GameSettings.h"

namespace Vantor {

std::optional<CaseType> CaseTypeFromValue(std::int32_t value) {
  // The two bounds are enough because the values run from NormalCase to SecretCase without gaps: 4
  // gives SecretCase, -1 and 5 give none. A type added after SecretCase needs the upper bound
  // moved.
  if (value < static_cast<std::int32_t>(CaseType::NormalCase)) return std::nullopt;
  if (value > static_cast<std::int32_t>(CaseType::SecretCase)) return std::nullopt;
  return static_cast<CaseType>(value);
}

std::string_view CaseModeName(CaseType type) {
  switch (type) {
    case CaseType::NormalCase:
    case CaseType::ColdCase:
      return "classic";
    case CaseType::FamousCase:
      return "famous";
    case CaseType::VIPCase:
      return "vip";
    case CaseType::SecretCase:
      return "secret";
  }
  return "classic";
}

const std::vector<CaseTemplate>& CaseList(const GameAssets& assets, const GameSettings& settings,
                                          CaseType type) {
  switch (type) {
    case CaseType::NormalCase:
    case CaseType::ColdCase:
      return settings.useOldLevel ? assets.levels : assets.newLevels;
    case CaseType::FamousCase:
      return assets.famousLevels;
    case CaseType::VIPCase:
      return assets.vipLevels;
    case CaseType::SecretCase:
      return assets.secretLevels;
  }
  // Reached only by a value outside the enumerators.
  return assets.newLevels;
}

}  // namespace Vantor
