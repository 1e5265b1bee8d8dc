#include "engine/physics/BoxCollider.h"

#include <cmath>
#include <limits>

#include "engine/core/Transform.h"

namespace engine {

bool BoxCollider::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                          RaycastHit& hit) const {
  const Mat4& localToWorld = GetTransform().LocalToWorldMatrix();
  if (std::abs(glm::determinant(localToWorld)) < 1e-12f) return false;  // flattened to nothing
  const Mat4 worldToLocal = glm::inverse(localToWorld);
  // The ray in box space keeps its parameter: a local point at t is the world
  // point at the same t, so distances need no conversion.
  const Vec3 o = Vec3(worldToLocal * Vec4(origin, 1.0f)) - m_center;
  const Vec3 d = Vec3(worldToLocal * Vec4(direction, 0.0f));
  const Vec3 half = m_size * 0.5f;

  float tEnter = -std::numeric_limits<float>::infinity();
  float tExit = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  float enterSign = 0.0f;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(d[axis]) < 1e-12f) {
      if (o[axis] < -half[axis] || o[axis] > half[axis]) return false;
      continue;
    }
    float t0 = (-half[axis] - o[axis]) / d[axis];
    float t1 = (half[axis] - o[axis]) / d[axis];
    // Entering through the face the ray travels against.
    float sign = d[axis] > 0 ? -1.0f : 1.0f;
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > tEnter) {
      tEnter = t0;
      enterAxis = axis;
      enterSign = sign;
    }
    tExit = std::min(tExit, t1);
    if (tEnter > tExit) return false;
  }
  if (enterAxis < 0 || tEnter < 0.0f || tEnter > maxDistance) return false;

  Vec3 localNormal(0.0f);
  localNormal[enterAxis] = enterSign;
  const glm::mat3 normalMatrix = glm::transpose(glm::mat3(worldToLocal));
  hit.distance = tEnter;
  hit.point = origin + direction * tEnter;
  hit.normal = glm::normalize(normalMatrix * localNormal);
  hit.collider = const_cast<BoxCollider*>(this);
  return true;
}

}  // namespace engine
