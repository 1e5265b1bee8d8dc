#pragma once

#include "engine/core/Math.h"
#include "minigames/common/IAutoplayStrategy.h"

namespace Vantor {

// The built-in player's way through a scan step: it puts the finger on the
// scanner, slides it steadily to where the evidence hides and holds it there
// until the ring is full, then lifts the finger.
class ScanAutoplay : public IAutoplayStrategy {
 public:
  static constexpr float kSpeed = 3.5f;  // world units per second

  // A scan cannot be lost, so `lose` changes nothing.
  void Play(AMinigameManager& manager, IAutoplayTouch& touch, bool lose) override;

 private:
  engine::Vec3 m_finger{0.0f};
};

}  // namespace Vantor
