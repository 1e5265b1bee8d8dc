/*
 * Counts down once per step: a count of 2 returns false twice, then true.
 */
#include "services/core/FrameDelayRoutine.h"

namespace Orlumi::Tools {

FrameDelayRoutine::FrameDelayRoutine(int frameCount) : m_remaining(frameCount) {}

bool FrameDelayRoutine::Step(const platform::IServicesHost&) { return m_remaining-- <= 0; }

}  // namespace Orlumi::Tools
