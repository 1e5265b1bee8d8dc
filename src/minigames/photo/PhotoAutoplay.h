#pragma once

#include "minigames/common/IAutoplayStrategy.h"

namespace Vantor {

// The built-in player on a Photo step: it drags the viewfinder from where it
// stands onto the next piece not yet photographed, lets go and waits for the
// photo (focusing goes on without a finger). A photo step cannot be lost, so
// it plays the same when asked to lose.
class PhotoAutoplay : public IAutoplayStrategy {
 public:
  static constexpr float kDragSeconds = 0.3f;
  // Frames to wait on a piece before dragging onto it again.
  static constexpr int kPatienceFrames = 90;

  void Play(AMinigameManager& manager, IAutoplayTouch& touch, bool lose) override;

 private:
  int m_target = -1;
  int m_framesWaited = 0;
};

}  // namespace Vantor
