#pragma once

#include "minigames/common/IAutoplayStrategy.h"

namespace Vantor {

// The built-in player's way through a face assembly: it swipes the first
// strip that is not yet right, in the direction that reaches the target in
// the fewest steps, one swipe at a time, until the picture is complete.
class SnapfaceAutoplay : public IAutoplayStrategy {
 public:
  // How far past the centre a swipe goes, as a share of the strips' spacing:
  // well beyond the fifth that makes a strip move.
  static constexpr float kSwipeShare = 0.5f;
  static constexpr float kSwipeSeconds = 0.2f;

  // A face assembly cannot be lost, so `lose` changes nothing: the player
  // plays to win either way.
  void Play(AMinigameManager& manager, IAutoplayTouch& touch, bool lose) override;
};

}  // namespace Vantor
