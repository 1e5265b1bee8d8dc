#pragma once

#include <functional>
#include <vector>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/core/Component.h"

namespace Vantor::UI {

// Lets an animation call back into the screen: the clip's "TriggerEvent"
// event (its whole-number parameter picks the hook) fires one of the hooks
// the screen put here.
class AnimationEvent : public engine::Component, public engine::AnimationEventReceiver {
 public:
  static constexpr const char* kTriggerEvent = "TriggerEvent";

  std::vector<std::function<void()>> events;

  // Out of range or empty: nothing.
  void TriggerEvent(int index);

 protected:
  void Awake() override;
};

}  // namespace Vantor::UI
