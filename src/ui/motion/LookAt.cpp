#include "ui/motion/LookAt.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace Vantor::UI {

namespace {

constexpr float kDegrees = 57.29577951308232f;

}  // namespace

void LookAt::Start() {
  if (m_target.Get() != nullptr) return;
  if (engine::Camera* camera = engine::Camera::Main()) m_target = &camera->GetTransform();
}

void LookAt::Update() {
  engine::Transform* target = m_target.Get();
  if (target == nullptr) return;
  const engine::Vec3 to = target->Position() - GetTransform().Position();
  const float flat = std::sqrt(to.x * to.x + to.z * to.z);
  if (flat <= 0.0f && std::abs(to.y) <= 0.0f) return;
  // Forward is +z: yaw turns it about y, then pitch about x lifts it towards the target.
  const float yaw = std::atan2(to.x, to.z) * kDegrees;
  const float pitch = -std::atan2(to.y, flat) * kDegrees;
  GetTransform().SetEulerAngles({pitch, yaw, 0.0f});
}

}  // namespace Vantor::UI
