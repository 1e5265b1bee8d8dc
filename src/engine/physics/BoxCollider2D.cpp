/*
 * Builds a box as one four-cornered polygon around the offset.
 */
#include "engine/physics/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::SetSize(const Vec2& size) {
  m_size = glm::abs(size);
  ShapeChanged();
}

ColliderShape2D BoxCollider2D::BuildShape() const {
  const Vec2 half = m_size * 0.5f;
  const Vec2 c = Offset();
  ColliderShape2D shape;
  // Size (2, 4) at offset (1, 0) spans (0, -2) to (2, 2).
  shape.polygons.push_back({c + Vec2(-half.x, -half.y), c + Vec2(half.x, -half.y), c + Vec2(half.x, half.y),
                            c + Vec2(-half.x, half.y)});
  return shape;
}

}  // namespace engine
