#include "desktop/SystemClock.h"

#include <chrono>

namespace Vantor::Desktop {

std::int64_t SystemClock::UtcNowMs() const {
  // system_clock counts from 1970-01-01 UTC (guaranteed since C++20).
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now).count() + m_offsetSeconds * 1000;
}

}  // namespace Vantor::Desktop
