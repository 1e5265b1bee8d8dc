#pragma once

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Component.h"

namespace Vantor {

// Sits beside each of the effects director's animators and hands their clip
// events (the ends of fades and celebrations) to the director.
class FXAnimationEvents : public engine::Component, public engine::AnimationEventReceiver {};

}  // namespace Vantor
