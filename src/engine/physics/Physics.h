#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

// 3D scene queries against the active box and sphere colliders.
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
  static std::vector<Collider*>& Colliders();
};

}  // namespace engine
