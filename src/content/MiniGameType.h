#pragma once

#include <cstdint>
#include <string_view>

namespace Vantor {

// The values of the fifteen shipped minigame kinds. They are stable: content,
// statistics and saved counters name them. A kind's descriptor
// (src/minigames/<kind>/) gives its value; a new kind takes the next free one.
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

// The name of a shipped kind ("Choice"): the counter key and analytics name.
// Empty for a value no shipped kind has.
std::string_view MiniGameTypeName(MiniGameType type);

}  // namespace Vantor
