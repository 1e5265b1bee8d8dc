/*
 * Reads the snapping distance from the game section into a fresh record, and lists that field's
 * name for whoever checks the section.
 */
#include "minigames/puzzle/PuzzleTuning.h"

namespace Vantor {

const std::vector<std::string>& PuzzleTuning::Fields() {
  static const std::vector<std::string> fields = {"snappingDistance"};
  return fields;
}

std::shared_ptr<const PuzzleTuning> PuzzleTuning::Read(const ContentReader& game) {
  auto record = std::make_shared<PuzzleTuning>();
  game.Read("snappingDistance", record->snappingDistance);
  return record;
}

}  // namespace Vantor
