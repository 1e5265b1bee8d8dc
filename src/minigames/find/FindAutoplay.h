#pragma once

#include "minigames/common/IAutoplayStrategy.h"

namespace Vantor {

// The built-in player on a Find step: once the weapons are in, it taps the
// one that matches the photo (or, to lose, another one), then waits for the
// result before it would tap again (after a second chance).
class FindAutoplay : public IAutoplayStrategy {
 public:
  static constexpr int kResultPatienceFrames = 30;

  void Play(AMinigameManager& manager, IAutoplayTouch& touch, bool lose) override;

 private:
  bool m_tapped = false;
  int m_reportedAtTap = 0;
  int m_framesWaited = 0;
};

}  // namespace Vantor
