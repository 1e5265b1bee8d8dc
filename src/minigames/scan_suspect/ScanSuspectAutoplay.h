#pragma once

#include "minigames/common/IAutoplayStrategy.h"

namespace Vantor {

// The built-in player's way through a suspect scan: it drags the looking
// glass over the left suspect's pocket, then over the right one's, looking at
// what each carries, and taps the tag of the one whose pocket holds the
// weapon of the panel; on the defeat path, the other one's. After a second
// chance it taps again.
class ScanSuspectAutoplay : public IAutoplayStrategy {
 public:
  static constexpr float kDragSeconds = 0.6f;
  // Frames to wait for a tap to be heard before tapping again.
  static constexpr int kResultPatienceFrames = 30;

  void Play(AMinigameManager& manager, IAutoplayTouch& touch, bool lose) override;

 private:
  int m_looked = 0;  // pockets looked at
  bool m_tapped = false;
  int m_reportedAtTap = 0;
  int m_framesWaited = 0;
};

}  // namespace Vantor
