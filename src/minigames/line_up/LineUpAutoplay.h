#pragma once

#include "minigames/common/IAutoplayStrategy.h"

namespace Vantor {

// The built-in player in a line-up: it waits for the suspects to be in, taps
// the culprit (or, to lose, someone else), then waits for that tap's result
// before it would tap again (after a second chance).
class LineUpAutoplay : public IAutoplayStrategy {
 public:
  // Frames to wait for a tap's result before taking it as missed.
  static constexpr int kResultPatienceFrames = 30;

  void Play(AMinigameManager& manager, IAutoplayTouch& touch, bool lose) override;

 private:
  bool m_tapped = false;
  int m_reportedAtTap = 0;
  int m_framesWaited = 0;
};

}  // namespace Vantor
