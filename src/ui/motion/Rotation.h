#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Vantor::UI {

// Keeps an object turning (a spinning coin, a loading badge): `rotation`
// times 70 degrees a second on each axis, after every other update.
class Rotation : public engine::Component {
 public:
  static constexpr float kDegreesPerUnit = 70.0f;

  // Around the world's axes instead of the object's own.
  void SetWorld(bool world) { m_world = world; }
  void SetRotation(engine::Vec3 rotation) { m_rotation = rotation; }

 protected:
  void LateUpdate() override;

 private:
  bool m_world = false;
  engine::Vec3 m_rotation{0, 0, 1};
};

}  // namespace Vantor::UI
