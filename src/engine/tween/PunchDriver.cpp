#include "engine/tween/PunchDriver.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

PunchDriver::PunchDriver(Getter getter, Setter setter, Vec3 punch, int vibrato, float elasticity)
    : m_getter(std::move(getter)),
      m_setter(std::move(setter)),
      m_punch(punch),
      m_vibrato(std::max(1, vibrato)),
      m_elasticity(std::clamp(elasticity, 0.0f, 1.0f)) {}

float PunchDriver::Offset(float t) const {
  t = std::clamp(t, 0.0f, 1.0f);
  // Half a sine wave per swing; the first swing is the knock itself, later
  // ones alternate sides and the backward ones are scaled by the elasticity.
  const float swings = static_cast<float>(m_vibrato) + 1.0f;
  const float wave = std::sin(t * swings * std::numbers::pi_v<float>);
  const float decay = 1.0f - t;
  const bool backward = wave < 0.0f;
  return wave * decay * (backward ? m_elasticity : 1.0f);
}

}  // namespace engine
