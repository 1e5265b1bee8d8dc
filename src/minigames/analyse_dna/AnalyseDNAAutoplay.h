#pragma once

#include "minigames/common/IAutoplayStrategy.h"

namespace Vantor {

// The built-in player's way through a DNA analysis, by the buttons only. It
// fills the layers bottom to top, each a little above its line: a long hold
// on the colour while much is missing, single taps near the line, then waits
// for the droplets to land before it looks again. A tube gone wrong is
// emptied and started over. On the defeat path it first makes the mistake a
// hurried player makes: it holds one colour until the tube is full, presses
// again (the tube refuses), and empties it; the step itself cannot be lost,
// so the case is lost on a later step.
class AnalyseDNAAutoplay : public IAutoplayStrategy {
 public:
  // Where each layer's top is aimed: inside the 0..0.1 window above its line.
  static constexpr float kAimAbove = 0.04f;
  static constexpr float kOverfillHoldSeconds = 3.0f;

  void Play(AMinigameManager& manager, IAutoplayTouch& touch, bool lose) override;

  bool Overfilled() const { return m_overfilled; }

 private:
  bool m_overfilled = false;
  bool m_refusedPressDone = false;
  bool m_emptiedAfterOverfill = false;
};

}  // namespace Vantor
