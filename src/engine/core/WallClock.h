#pragma once

#include <cstdint>

#include "platform/IClock.h"

namespace engine {

// The UTC wall clock the engine and the game read. The Application installs
// the one it was given (the desktop system clock, a test clock); until then
// it reads the system clock as it is.
class WallClock {
 public:
  static const platform::IClock& Get();
  // Not owned; null restores the system clock.
  static void Set(const platform::IClock* clock);

  static std::int64_t UtcNowMs() { return Get().UtcNowMs(); }
  static std::uint32_t UtcNowSeconds() { return Get().UtcNowSeconds(); }
};

}  // namespace engine
