#include "minigames/puzzle/PuzzleAutoplay.h"

#include "cases/Level.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "minigames/puzzle/PuzzleMinigameManager.h"

namespace Vantor {

void PuzzleAutoplay::Play(AMinigameManager& manager, IAutoplayTouch& touch, bool /*lose*/) {
  auto* puzzle = dynamic_cast<PuzzleMinigameManager*>(&manager);
  if (puzzle == nullptr || touch.Busy() || touch.IsPressed() || Level::minigameFinished) return;
  // A release is heard on the frame after it: wait until the last drag let go.
  if (puzzle->SelectedPart() != nullptr || puzzle->Parts().empty()) return;
  const engine::GameObject& piece = *puzzle->Parts().front();
  touch.Drag(touch.ScreenPointOfWorld(piece.GetTransform().Position()),
             touch.ScreenPointOfWorld(puzzle->PlaceOf(piece)), kDragSeconds);
}

}  // namespace Vantor
