#pragma once

#include <optional>

#include "services/core/ARoutine.h"

namespace Orlumi::Tools {

// Waits a number of seconds of game time (stands still at time scale 0) or of
// real time. It ends on the first step at which that much time has passed
// since its first step; a delay of 0 or less ends at once.
class DelayRoutine : public ARoutine {
 public:
  enum class Clock { Game, Real };

  DelayRoutine(double seconds, Clock clock);
  bool Step(const platform::IServicesHost& host) override;

 private:
  double Now(const platform::IServicesHost& host) const;

  double m_seconds;
  Clock m_clock;
  std::optional<double> m_start;
};

}  // namespace Orlumi::Tools
