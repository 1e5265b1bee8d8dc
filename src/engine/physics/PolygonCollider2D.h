#pragma once

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// A simple polygon (convex or not, any number of points, either winding) in
// the object's local space; it is cut into triangles for the physics world.
class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& Points() const { return m_points; }
  void SetPoints(std::vector<Vec2> points);

  ColliderShape2D BuildShape() const override;

  // Ear clipping; the triangles come out counter-clockwise. Fewer than three
  // points, or a polygon with no area, gives none.
  static std::vector<std::vector<Vec2>> Triangulate(std::vector<Vec2> points);

 private:
  std::vector<Vec2> m_points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
