#pragma once

#include "engine/core/Math.h"

namespace engine {

class Collider;

// Where a 3D ray met a collider: world point, outward surface normal and the
// distance travelled along the ray.
struct RaycastHit {
  Vec3 point{0.0f};
  Vec3 normal{0.0f};
  float distance = 0.0f;
  Collider* collider = nullptr;
};

}  // namespace engine
