/*
 * Ends when the condition returns true; an empty function counts as met, as calling it would
 * throw.
 */
#include "services/core/WaitUntilRoutine.h"

#include <utility>

namespace Orlumi::Tools {

WaitUntilRoutine::WaitUntilRoutine(std::function<bool()> condition) : m_condition(std::move(condition)) {}

bool WaitUntilRoutine::Step(const platform::IServicesHost&) { return !m_condition || m_condition(); }

}  // namespace Orlumi::Tools
