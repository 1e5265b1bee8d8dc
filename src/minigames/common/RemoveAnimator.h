#pragma once

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Component.h"

namespace Vantor {

// Ends a one-shot animation for good: an event at the end of the clip
// ("RemoveAnimatorAE") takes the object's animator away, then this component,
// so the object keeps the values the clip left on it (a machine that has slid
// into place stays there) and nothing animates it again.
class RemoveAnimator : public engine::Component, public engine::AnimationEventReceiver {
 public:
  static constexpr const char* kEventName = "RemoveAnimatorAE";

  void RemoveAnimatorAE();

 protected:
  void Awake() override;
};

}  // namespace Vantor
