#pragma once

#include "minigames/common/IAutoplayStrategy.h"

namespace Vantor {

// The built-in player at a torn picture: it drags each loose piece from where
// it lies onto its place, one at a time. A Puzzle step cannot be lost, so
// `lose` changes nothing.
class PuzzleAutoplay : public IAutoplayStrategy {
 public:
  static constexpr float kDragSeconds = 0.25f;

  void Play(AMinigameManager& manager, IAutoplayTouch& touch, bool lose) override;
};

}  // namespace Vantor
