/*
 * Bundles what the game needs to run a puzzle step, from reading its content to creating its
 * manager and built-in player, into one MinigameKind.
 */
#include "minigames/puzzle/PuzzleKind.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "minigames/puzzle/PuzzleAutoplay.h"
#include "minigames/puzzle/PuzzleMinigameManager.h"
#include "minigames/puzzle/PuzzleSettings.h"
#include "minigames/puzzle/PuzzleTuning.h"

namespace Vantor {

const MinigameKind& PuzzleKind() {
  // Built on the first call and shared afterwards, so the returned reference stays valid for the
  // rest of the program.
  static const MinigameKind kind([] {
    MinigameKind::Definition definition;
    definition.type = MiniGameType::Puzzle;
    definition.readSettings = [](const ContentReader& r) { return PuzzleSettings::Read(r); };
    definition.tuningFields = PuzzleTuning::Fields();
    definition.readTuning = [](const ContentReader& r) { return PuzzleTuning::Read(r); };
    definition.createManager = [](engine::GameObject& host,
                                  const MinigameTemplate& step) -> AMinigameManager& {
      auto& manager = host.AddComponent<PuzzleMinigameManager>();
      // The step has to be set before Init runs, because Init builds the board from Step().
      manager.SetStep(step);
      return manager;
    };
    definition.createAutoplay = [](const MinigameTemplate&) -> std::unique_ptr<IAutoplayStrategy> {
      return std::make_unique<PuzzleAutoplay>();
    };
    return definition;
  }());
  return kind;
}

}  // namespace Vantor
