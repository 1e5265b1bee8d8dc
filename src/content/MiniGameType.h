#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Vantor {

// The fifteen minigame kinds. The values are stable: content and statistics
// name them, and the name is the daily-mission counter key.
enum class MiniGameType : std::int32_t {
  Choice = 0,
  Collect = 1,
  Find = 2,
  LineUp = 3,
  Snapface = 4,
  Photo = 5,
  Puzzle = 6,
  RevealBrush = 7,
  Scan = 8,
  ScanSuspect = 9,
  Witness = 10,
  LieDetector = 11,
  AnalyseDNA = 12,
  Rotate = 13,
  DrawBody = 14,
};

inline constexpr int kMiniGameTypeCount = 15;

std::string_view MiniGameTypeName(MiniGameType type);
std::optional<MiniGameType> ParseMiniGameType(std::string_view name);

}  // namespace Vantor
