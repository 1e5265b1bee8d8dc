#include "content/MiniGameType.h"

#include <array>

namespace Vantor {

namespace {

constexpr std::array<std::string_view, kMiniGameTypeCount> kNames = {
    "Choice", "Collect",     "Find",    "LineUp",      "Snapface",   "Photo",  "Puzzle",  "RevealBrush",
    "Scan",   "ScanSuspect", "Witness", "LieDetector", "AnalyseDNA", "Rotate", "DrawBody"};

}  // namespace

std::string_view MiniGameTypeName(MiniGameType type) {
  const auto index = static_cast<std::size_t>(type);
  if (index >= kNames.size()) return {};
  return kNames[index];
}

std::optional<MiniGameType> ParseMiniGameType(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<MiniGameType>(i);
  }
  return std::nullopt;
}

}  // namespace Vantor
