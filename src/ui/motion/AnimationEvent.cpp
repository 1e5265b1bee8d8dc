/*
 * Routes an animation clip's event to one of the screen's hooks, picked by the event's integer
 * parameter.
 */
#include "ui/motion/AnimationEvent.h"

#include <cstddef>
#include <string>

#include "engine/animation/AnimationEvent.h"
#include "engine/core/Log.h"

namespace Vantor::UI {

void AnimationEvent::Awake() {
  RegisterAnimationEvent(kTriggerEvent,
                         [this](const engine::AnimationEvent& event) { TriggerEvent(event.intParameter); });
}

void AnimationEvent::TriggerEvent(int index) {
  // Negatives are tested first, as the cast would make them huge.
  if (index < 0 || static_cast<std::size_t>(index) >= events.size()) {
    engine::Log::Warning("AnimationEvent - no hook " + std::to_string(index) + " on " + Name());
    return;
  }
  // Calling an empty std::function would throw.
  if (events[static_cast<std::size_t>(index)]) events[static_cast<std::size_t>(index)]();
}

}  // namespace Vantor::UI
