#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// 3D scene queries against the active box and sphere colliders of the current
// scene manager. They ask for no memory.
class Physics {
 public:
  static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

  // The nearest collider along the ray within maxDistance whose object's layer
  // is in layerMask. `direction` need not be unit length; a zero one hits
  // nothing.
  static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                      std::uint32_t layerMask = kAllLayers);
  // The nearest collider on the segment from `start` to `end`.
  static bool Linecast(const Vec3& start, const Vec3& end, RaycastHit& hit,
                       std::uint32_t layerMask = kAllLayers);

  static bool InLayerMask(int layer, std::uint32_t layerMask);

 private:
  friend class Collider;
  // The current scene manager's active colliders; the second form is the list `collider` joins.
  static const std::vector<Collider*>& Colliders();
  static std::vector<Collider*>& Colliders(const Collider& collider);
};

}  // namespace engine
