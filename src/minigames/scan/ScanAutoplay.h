#pragma once

#include "minigames/common/IAutoplayStrategy.h"

namespace Vantor {

// The built-in player's way through a scan step: it drags the scanner
// steadily to where the evidence hides, then keeps the finger there until
// the ring is full. Each gesture ends with the finger lifted, so nothing is
// left pressed when the step ends; a pass that falls short starts again from
// where the scanner stands.
class ScanAutoplay : public IAutoplayStrategy {
 public:
  static constexpr float kSpeed = 3.5f;  // world units per second
  // Longer than a whole scan at the default speed (2.5 s).
  static constexpr float kHoldSeconds = 3.0f;

  // A scan cannot be lost, so `lose` changes nothing.
  void Play(AMinigameManager& manager, IAutoplayTouch& touch, bool lose) override;

 private:
  bool m_dragged = false;
};

}  // namespace Vantor
