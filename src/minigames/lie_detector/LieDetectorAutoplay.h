#pragma once

#include "minigames/common/IAutoplayStrategy.h"

namespace Vantor {

// The built-in player on a lie-detector step: it watches until a trace has
// broken into spikes, as a person would, then taps the suspect whose pen spiked
// (or, to lose, the other one) and waits for that tap's result before it would
// tap again (after a second chance).
class LieDetectorAutoplay : public IAutoplayStrategy {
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
