#pragma once

#include "minigames/common/IAutoplayStrategy.h"

namespace Vantor {

// The built-in player's way through a chalk step: it puts a finger down on
// the chalk's tip and keeps it there, following the tip round the outline,
// until the outline is closed; then it lifts the finger.
class DrawBodyAutoplay : public IAutoplayStrategy {
 public:
  // A chalk step cannot be lost, so `lose` changes nothing.
  void Play(AMinigameManager& manager, IAutoplayTouch& touch, bool lose) override;
};

}  // namespace Vantor
