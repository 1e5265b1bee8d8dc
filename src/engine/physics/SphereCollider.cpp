/*
 * Casts a ray in world space by solving the quadratic for its distance to the scaled sphere, and
 * fills `hit` only when it returns true.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

bool SphereCollider::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                             RaycastHit& hit) const {
  const Transform& transform = GetTransform();
  const Vec3 scale = glm::abs(transform.LossyScale());
  const float radius = m_radius * std::max({scale.x, scale.y, scale.z});
  // Written as a negation so that a NaN radius is refused along with zero.
  if (!(radius > 0.0f)) return false;
  const Vec3 center = transform.TransformPoint(m_center);

  const Vec3 toOrigin = origin - center;
  const float c = glm::dot(toOrigin, toOrigin) - radius * radius;
  if (c <= 0.0f) return false;  // starts inside
  const float b = glm::dot(toOrigin, direction);
  if (b > 0.0f) return false;  // outside and heading away
  // This form needs a unit `direction`. With radius 1 and the centre 5 ahead, b is -5 and c is 24,
  // so the discriminant is 1 and t is 4.
  const float discriminant = b * b - c;
  if (discriminant < 0.0f) return false;
  const float t = -b - std::sqrt(discriminant);
  if (t < 0.0f || t > maxDistance) return false;

  hit.distance = t;
  hit.point = origin + direction * t;
  hit.normal = glm::normalize(hit.point - center);
  hit.collider = const_cast<SphereCollider*>(this);
  return true;
}

}  // namespace engine
