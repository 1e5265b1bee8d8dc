#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// A circle; under a non-uniform scale its radius follows the larger axis.
class CircleCollider2D : public Collider2D {
 public:
  float Radius() const { return m_radius; }
  void SetRadius(float radius);

  ColliderShape2D BuildShape() const override;

 private:
  float m_radius = 0.5f;
};

}  // namespace engine
