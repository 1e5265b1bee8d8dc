/*
 * Measures from the clock reading at the first step, not from construction.
 */
#include "services/core/DelayRoutine.h"

namespace Orlumi::Tools {

DelayRoutine::DelayRoutine(double seconds, Clock clock) : m_seconds(seconds), m_clock(clock) {}

bool DelayRoutine::Step(const platform::IServicesHost& host) {
  if (m_seconds <= 0.0) return true;
  const double now = Now(host);
  if (!m_start) m_start = now;
  // With 2 s and a first step at 10.0, this ends at the first step that reads 12.0 or later.
  return now - *m_start >= m_seconds;
}

double DelayRoutine::Now(const platform::IServicesHost& host) const {
  return m_clock == Clock::Game ? host.GameTime() : host.RealTime();
}

}  // namespace Orlumi::Tools
