#pragma once

#include <cstdint>

#include "platform/IClock.h"

namespace Vantor::Desktop {

// The system's UTC clock, shifted by --time-offset so a tester can jump to
// tomorrow's daily missions without touching the machine's clock.
class SystemClock : public platform::IClock {
 public:
  explicit SystemClock(std::int64_t offsetSeconds = 0) : m_offsetSeconds(offsetSeconds) {}

  std::int64_t UtcNowMs() const override;
  std::int64_t OffsetSeconds() const { return m_offsetSeconds; }

 private:
  std::int64_t m_offsetSeconds;
};

}  // namespace Vantor::Desktop
