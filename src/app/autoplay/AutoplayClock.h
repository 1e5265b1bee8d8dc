#pragma once

#include <cstdint>

#include "platform/IClock.h"

namespace Vantor {

// The game's UTC clock during a built-in player's run that waits on the
// station: the platform's clock plus the time the player has let pass, so an
// hour of the station's cycle goes by in a few frames of the run.
class AutoplayClock final : public platform::IClock {
 public:
  explicit AutoplayClock(const platform::IClock& base) : m_base(base) {}

  std::int64_t UtcNowMs() const override { return m_base.UtcNowMs() + m_passedMs; }
  // Time only goes forward: a wait is never undone.
  void Pass(std::int64_t seconds) {
    if (seconds > 0) m_passedMs += seconds * 1000;
  }
  std::int64_t PassedSeconds() const { return m_passedMs / 1000; }

 private:
  const platform::IClock& m_base;
  std::int64_t m_passedMs = 0;
};

}  // namespace Vantor
