#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box in its object's local space (centre and full size), so a rotated or
// scaled object gives an oriented box.
class BoxCollider : public Collider {
 public:
  const Vec3& Center() const { return m_center; }
  void SetCenter(const Vec3& center) { m_center = center; }
  const Vec3& Size() const { return m_size; }
  void SetSize(const Vec3& size) { m_size = glm::abs(size); }

  bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit) const override;

 private:
  Vec3 m_center{0.0f};
  Vec3 m_size{1.0f};
};

}  // namespace engine
