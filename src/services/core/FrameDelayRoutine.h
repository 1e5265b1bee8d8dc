#pragma once

#include "services/core/ARoutine.h"

namespace Orlumi::Tools {

// Waits a number of frames; none when the count is 0 or less.
class FrameDelayRoutine : public ARoutine {
 public:
  explicit FrameDelayRoutine(int frameCount);
  bool Step(const platform::IServicesHost& host) override;

 private:
  int m_remaining;
};

}  // namespace Orlumi::Tools
