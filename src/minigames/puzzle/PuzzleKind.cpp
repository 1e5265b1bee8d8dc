#include "minigames/puzzle/PuzzleKind.h"

#include "minigames/puzzle/PuzzleSettings.h"
#include "minigames/puzzle/PuzzleTuning.h"

namespace Vantor {

const MinigameKind& PuzzleKind() {
  static const MinigameKind kind([] {
    MinigameKind::Definition definition;
    definition.type = MiniGameType::Puzzle;
    definition.readSettings = [](const ContentReader& r) { return PuzzleSettings::Read(r); };
    definition.tuningFields = PuzzleTuning::Fields();
    definition.readTuning = [](const ContentReader& r) { return PuzzleTuning::Read(r); };
    return definition;
  }());
  return kind;
}

}  // namespace Vantor
