/*
 * Moves the clock by fractional seconds, rounded to whole milliseconds.
 */
#include "fakes/TestClock.h"

#include <cmath>

namespace fakes {

void TestClock::AdvanceSeconds(double seconds) {
  m_nowMs += static_cast<std::int64_t>(std::llround(seconds * 1000.0));
}

}  // namespace fakes
