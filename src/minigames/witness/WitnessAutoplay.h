#pragma once

#include "minigames/common/IAutoplayStrategy.h"

namespace Vantor {

// The built-in player questioning a witness: one tap on them per clue, each
// once the last tap's clue is up, until every clue is told. A questioning
// cannot be lost, so `lose` changes nothing.
class WitnessAutoplay : public IAutoplayStrategy {
 public:
  // Frames to wait for a tap's clue before taking the tap as missed.
  static constexpr int kResultPatienceFrames = 30;
  // Frames to leave each clue in sight, as a player reads it.
  static constexpr int kReadingFrames = 8;

  void Play(AMinigameManager& manager, IAutoplayTouch& touch, bool lose) override;

 private:
  bool m_tapped = false;
  int m_clueAtTap = 0;
  int m_framesWaited = 0;
};

}  // namespace Vantor
