#include "minigames/rotate/RotateAutoplay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "minigames/rotate/RotateMinigameManager.h"

namespace Vantor {

engine::Vec2 RotateAutoplay::DragToward(engine::Vec3 facing, engine::Vec3 toCamera) {
  // The camera looks along +z: yaw is the picture's turn about the vertical
  // axis away from the way to the camera, pitch its tilt up or down.
  const float speed = RotateMinigameManager::kSpeedMultiplier;
  const float yaw = std::atan2(facing.x, -facing.z) - std::atan2(toCamera.x, -toCamera.z);
  const float flat = std::sqrt(facing.x * facing.x + facing.z * facing.z);
  const float flatToCamera = std::sqrt(toCamera.x * toCamera.x + toCamera.z * toCamera.z);
  const float pitch = std::atan2(facing.y, flat) - std::atan2(toCamera.y, flatToCamera);
  // A drag right turns the object about y by minus the drag times the speed,
  // which swings the picture right; a drag up turns it about x and tilts the
  // picture up. So a picture that looks too far right is dragged left, one
  // that looks too high is dragged down.
  float yawDegrees = glm::degrees(yaw);
  if (yawDegrees > 180.0f) yawDegrees -= 360.0f;
  if (yawDegrees < -180.0f) yawDegrees += 360.0f;
  return {-yawDegrees / speed, -glm::degrees(pitch) / speed};
}

void RotateAutoplay::Play(AMinigameManager& manager, IAutoplayTouch& touch, bool /*lose*/) {
  auto* rotate = dynamic_cast<RotateMinigameManager*>(&manager);
  if (rotate == nullptr || touch.Busy()) return;
  const engine::Camera* main = engine::Camera::Main();
  if (main == nullptr) return;
  const engine::Vec3 middle = main->GetTransform().Position();
  auto screenOf = [&](engine::Vec2 offset) {
    return touch.ScreenPointOfWorld({middle.x + offset.x, middle.y + offset.y, 0.0f});
  };
  if (rotate->Founded() || rotate->InTimer()) {
    if (touch.IsPressed()) touch.Release();
    return;
  }
  if (!touch.IsPressed()) {
    m_offset = {0.0f, 0.0f};
    touch.Press(screenOf(m_offset));
    return;
  }
  const engine::Vec3 eye = rotate->StepCamera().GetTransform().Position();
  const engine::Vec3 trace = rotate->Fingerprint().GetTransform().Position();
  const engine::Vec2 wanted = DragToward(rotate->TraceFacing(), glm::normalize(eye - trace));
  const float left = glm::length(wanted) * RotateMinigameManager::kSpeedMultiplier;
  if (left < kAimTolerance) return;  // still, while the trace is confirmed
  engine::Vec2 step = wanted * kFollow;
  if (glm::length(step) > kMaxStep) step *= kMaxStep / glm::length(step);
  if (glm::length(m_offset + step) > kRegrip) {
    touch.Release();
    return;
  }
  m_offset += step;
  touch.MoveTo(screenOf(m_offset));
}

}  // namespace Vantor
