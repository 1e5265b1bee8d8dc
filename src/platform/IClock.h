#pragma once

#include <cstdint>

namespace platform {

// The UTC wall clock. Tests use a clock they can move by days; the desktop one
// reads the system clock shifted by --time-offset.
class IClock {
 public:
  virtual ~IClock() = default;
  // Milliseconds since 1970-01-01 UTC.
  virtual std::int64_t UtcNowMs() const = 0;
  // Whole seconds since 1970-01-01 UTC, the unit the player record stores.
  std::uint32_t UtcNowSeconds() const { return static_cast<std::uint32_t>(UtcNowMs() / 1000); }
};

}  // namespace platform
