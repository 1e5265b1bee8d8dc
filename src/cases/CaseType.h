#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "content/CaseTemplate.h"

namespace Vantor {

class GameAssets;
struct GameSettings;

// The kinds of case the player can start. The values are stable: screens and
// saved offers pass them as plain integers.
enum class CaseType : std::int32_t {
  NormalCase = 0,
  ColdCase = 1,
  FamousCase = 2,
  VIPCase = 3,
  SecretCase = 4,
};

// The case type of a plain value, or none when no case type has it.
std::optional<CaseType> CaseTypeFromValue(std::int32_t value);

// The mode name statistics report a case under: "classic", "famous", "vip"
// or "secret". Cold cases are classic cases unlocked another way.
std::string_view CaseModeName(CaseType type);

// The case list a case type's index points into. Normal and cold cases share
// the classic list, the older one while useOldLevel is set.
const std::vector<CaseTemplate>& CaseList(const GameAssets& assets, const GameSettings& settings,
                                          CaseType type);

}  // namespace Vantor
