#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The convex pieces of a 2D collider in its object's local space, before the
// object's scale: what the physics world turns into fixtures.
struct ColliderShape2D {
  struct Circle {
    Vec2 center{0.0f};
    float radius = 0.0f;
  };
  std::vector<Circle> circles;
  std::vector<std::vector<Vec2>> polygons;  // each convex, at most 8 points
};

}  // namespace engine
