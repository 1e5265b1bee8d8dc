#pragma once

#include "minigames/common/IAutoplayStrategy.h"

namespace Vantor {

// The built-in player in a Collect room: it taps the clues one after the
// other, waiting for each to be picked before it reaches for the next. A
// Collect step cannot be lost, so `lose` changes nothing.
class CollectAutoplay : public IAutoplayStrategy {
 public:
  // Frames to wait for a tapped clue to go before tapping it again.
  static constexpr int kPatienceFrames = 30;

  void Play(AMinigameManager& manager, IAutoplayTouch& touch, bool lose) override;

 private:
  int m_tappedClue = -1;
  int m_framesWaited = 0;
};

}  // namespace Vantor
