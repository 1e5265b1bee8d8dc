#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ColliderShape2D.h"

namespace engine {

class Rigidbody2D;

// A 2D shape in world units, in the object's local space (it moves, turns and
// scales with the object). A collider without a Rigidbody2D on its object is
// static. A trigger does not collide; it reports OnTriggerEnter2D /
// OnTriggerExit2D to the components of both objects, once per contact.
// Disabling a collider ends its contacts (with their exit calls).
class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool IsTrigger() const { return m_isTrigger; }
  void SetIsTrigger(bool isTrigger);
  const Vec2& Offset() const { return m_offset; }
  void SetOffset(const Vec2& offset);

  // The Rigidbody2D that moves this collider (on its object or the nearest
  // parent), or null for a static one.
  Rigidbody2D* AttachedRigidbody() const;
  // Whether a world point lies inside the shape as it stands now.
  bool OverlapPoint(const Vec2& worldPoint) const;

  // The shape to build, offset included.
  virtual ColliderShape2D BuildShape() const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Subclasses call this after a change to their shape.
  void ShapeChanged();

 private:
  Vec2 m_offset{0.0f};
  bool m_isTrigger = false;
};

}  // namespace engine
