/*
 * Describes a circle by its offset and radius; a negative radius is stored as its absolute value.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  m_radius = std::abs(radius);
  ShapeChanged();
}

ColliderShape2D CircleCollider2D::BuildShape() const {
  ColliderShape2D shape;
  shape.circles.push_back({Offset(), m_radius});
  return shape;
}

}  // namespace engine
