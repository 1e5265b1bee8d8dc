/*
 * Converts the target degrees to a quaternion when the tween begins, then steps by slerp or
 * through the Euler angles, as the mode asks.
 */
#include "engine/tween/RotationDriver.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

namespace {

Quat FromEulerDegrees(const Vec3& degrees) { return Quat(glm::radians(degrees)); }

}  // namespace

void RotationDriver::Begin() {
  m_fromQuat = m_getter();
  m_fromEuler = glm::degrees(glm::eulerAngles(m_fromQuat));
  m_toEuler = m_relative ? m_fromEuler + m_to : m_to;
  // Multiplying on the right applies a relative turn about the axes of the start rotation.
  m_toQuat = m_relative ? m_fromQuat * FromEulerDegrees(m_to) : FromEulerDegrees(m_to);
}

void RotationDriver::Apply(float t) {
  if (m_mode == RotateMode::FastBeyond360) {
    m_setter(FromEulerDegrees(m_fromEuler + (m_toEuler - m_fromEuler) * t));
    return;
  }
  // glm's slerp takes the short way round; overshooting curves extrapolate it.
  m_setter(glm::normalize(glm::slerp(m_fromQuat, m_toQuat, t)));
}

}  // namespace engine
