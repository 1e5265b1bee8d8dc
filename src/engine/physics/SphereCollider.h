#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere around a local centre. Its world radius grows with the largest
// axis of the object's scale, so it stays a sphere under any scale.
class SphereCollider : public Collider {
 public:
  const Vec3& Center() const { return m_center; }
  void SetCenter(const Vec3& center) { m_center = center; }
  float Radius() const { return m_radius; }
  void SetRadius(float radius) { m_radius = radius < 0 ? -radius : radius; }

  bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit) const override;

 private:
  Vec3 m_center{0.0f};
  float m_radius = 0.5f;
};

}  // namespace engine
