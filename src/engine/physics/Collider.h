#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

// A 3D shape that rays can hit (Physics::Raycast). It follows its object's
// transform, rotation and scale included, and takes part while it is active
// and enabled.
class Collider : public Component {
 public:
  ~Collider() override;

  // Tests a world-space ray (unit `direction`) up to maxDistance. A ray that
  // starts inside the shape does not hit it.
  virtual bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                       RaycastHit& hit) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
