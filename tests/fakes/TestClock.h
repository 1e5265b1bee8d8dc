#pragma once

#include <cstdint>

#include "platform/IClock.h"

namespace fakes {

// A UTC clock that only moves when a test says so.
class TestClock : public platform::IClock {
 public:
  // 2024-03-01 12:00:00 UTC: a plain weekday, far from any year boundary.
  static constexpr std::int64_t kDefaultStartMs = 1709294400000;

  explicit TestClock(std::int64_t utcMs = kDefaultStartMs) : m_nowMs(utcMs) {}

  std::int64_t UtcNowMs() const override { return m_nowMs; }

  void SetUtcMs(std::int64_t utcMs) { m_nowMs = utcMs; }
  void SetUtcSeconds(std::int64_t utcSeconds) { m_nowMs = utcSeconds * 1000; }
  void AdvanceMs(std::int64_t ms) { m_nowMs += ms; }
  void AdvanceSeconds(double seconds);
  void AdvanceDays(int days) { m_nowMs += static_cast<std::int64_t>(days) * 86'400'000; }

 private:
  std::int64_t m_nowMs;
};

}  // namespace fakes
