/*
 * Turns the object by a step scaled to frame time, so the speed holds at any frame rate.
 */
#include "ui/motion/Rotation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Vantor::UI {

void Rotation::LateUpdate() {
  const engine::Vec3 step = m_rotation * (engine::Time::DeltaTime() * kDegreesPerUnit);
  engine::Transform& transform = GetTransform();
  if (m_world) {
    // Multiplying on the left applies the step about the world's axes.
    transform.SetRotation(engine::Transform::EulerToQuat(step) * transform.Rotation());
    return;
  }
  transform.Rotate(step);
}

}  // namespace Vantor::UI
