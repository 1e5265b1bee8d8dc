#pragma once

#include "minigames/common/IAutoplayStrategy.h"

namespace Vantor {

// The built-in player's way through a brush step: it puts the finger down,
// moves it so the brush's tip sits on the first trace not yet found, and rubs
// there in a small circle until the trace is found, then moves on to the next;
// it lifts the finger once every trace is found.
class RevealBrushAutoplay : public IAutoplayStrategy {
 public:
  // The rubbing circle, world units: well within the brush's reach.
  static constexpr float kRubRadius = 0.15f;
  static constexpr float kRubSpeed = 9.0f;  // radians per second

  // A brush step cannot be lost, so `lose` changes nothing.
  void Play(AMinigameManager& manager, IAutoplayTouch& touch, bool lose) override;

 private:
  float m_angle = 0.0f;
};

}  // namespace Vantor
