#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/animation/AnimationEvent.h"

namespace engine {

// Mixed into a component that answers clip events by name:
//
//   class Drawer : public engine::Component, public engine::AnimationEventReceiver {
//     void Awake() override { RegisterAnimationEvent("Opened", [this](const engine::AnimationEvent&) { ...
//     }); }
//   };
//
// The Animator on the same object calls the handler when its clip passes the event.
class AnimationEventReceiver {
 public:
  using Handler = std::function<void(const AnimationEvent&)>;

  virtual ~AnimationEventReceiver() = default;

  // Registering a name again replaces its handler; an empty handler removes it.
  void RegisterAnimationEvent(std::string name, Handler handler);
  void UnregisterAnimationEvent(std::string_view name);
  // True when a handler by the event's name ran.
  bool ReceiveAnimationEvent(const AnimationEvent& event);

 private:
  std::unordered_map<std::string, Handler> m_handlers;
};

}  // namespace engine
