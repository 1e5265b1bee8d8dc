/*
 * Keeps a map from event name to handler and calls the one whose name matches, so at most one
 * handler per receiver runs for an event.
 */
#include "engine/animation/AnimationEventReceiver.h"

namespace engine {

void AnimationEventReceiver::RegisterAnimationEvent(std::string name, Handler handler) {
  if (!handler) {
    m_handlers.erase(name);
    return;
  }
  m_handlers[std::move(name)] = std::move(handler);
}

void AnimationEventReceiver::UnregisterAnimationEvent(std::string_view name) {
  const auto it = m_handlers.find(std::string(name));
  if (it != m_handlers.end()) m_handlers.erase(it);
}

bool AnimationEventReceiver::ReceiveAnimationEvent(const AnimationEvent& event) {
  const auto it = m_handlers.find(event.name);
  // False tells Animator::Dispatch that this receiver did not answer.
  if (it == m_handlers.end()) return false;
  // A copy: the handler may register or remove handlers, its own included.
  const Handler handler = it->second;
  handler(event);
  return true;
}

}  // namespace engine
