#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

// An axis-aligned box in the object's local space, `size` wide and high.
class BoxCollider2D : public Collider2D {
 public:
  const Vec2& Size() const { return m_size; }
  void SetSize(const Vec2& size);

  ColliderShape2D BuildShape() const override;

 private:
  Vec2 m_size{1.0f, 1.0f};
};

}  // namespace engine
