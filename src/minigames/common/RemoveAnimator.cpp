#include "minigames/common/RemoveAnimator.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Vantor {

void RemoveAnimator::Awake() {
  RegisterAnimationEvent(kEventName, [this](const engine::AnimationEvent&) { RemoveAnimatorAE(); });
}

void RemoveAnimator::RemoveAnimatorAE() {
  if (engine::Animator* animator = GetComponent<engine::Animator>()) {
    // Stopped at once so no later step of this frame moves the object again;
    // the component itself goes at the end of the frame.
    animator->SetEnabled(false);
    engine::Object::Destroy(*animator);
  }
  engine::Object::Destroy(*this);
}

}  // namespace Vantor
