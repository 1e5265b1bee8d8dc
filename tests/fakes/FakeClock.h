#pragma once

#include <cstdint>

#include "platform/IClock.h"

namespace fakes {

// A UTC clock that moves only when the test moves it.
class FakeClock : public platform::IClock {
 public:
  std::int64_t nowMs = 1'700'000'000'000;
  std::int64_t UtcNowMs() const override { return nowMs; }
  void AdvanceMs(std::int64_t ms) { nowMs += ms; }
};

}  // namespace fakes
