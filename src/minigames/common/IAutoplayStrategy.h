#pragma once

#include "minigames/common/IAutoplayTouch.h"

namespace Vantor {

class AMinigameManager;

// How the built-in player (--autoplay) plays one step of a kind. Each kind's
// folder brings its own; the kind's descriptor creates a fresh one per step.
// A strategy may read the manager's and its panel's state, but only to decide
// where to touch: every effect on the game goes through `touch`.
class IAutoplayStrategy {
 public:
  virtual ~IAutoplayStrategy() = default;

  // Called once per frame while the step is the current one, its panel is
  // shown and no screen fade runs. `lose`: the player wants this step lost
  // (the defeat path of --autoplay-lose); the strategy then plays a wrong move
  // a person could make (the wrong suspect, an overfilled tube).
  virtual void Play(AMinigameManager& manager, IAutoplayTouch& touch, bool lose) = 0;
};

}  // namespace Vantor
