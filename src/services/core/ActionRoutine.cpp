/*
 * Runs its action on the first step and reports the end on the second.
 */
#include "services/core/ActionRoutine.h"

#include <utility>

namespace Orlumi::Tools {

ActionRoutine::ActionRoutine(std::function<void()> action) : m_action(std::move(action)) {}

bool ActionRoutine::Step(const platform::IServicesHost&) {
  if (m_called) return true;
  // Set before the call, so an action that throws is not called again by a later step.
  m_called = true;
  if (m_action) m_action();
  return false;
}

}  // namespace Orlumi::Tools
