#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Makes the colliders of its object move as one body. Dynamic bodies fall
// under gravity and are pushed by collisions; the physics writes their
// position and Z rotation back to the transform after each step. Kinematic
// bodies move only by velocity or by their transform; static ones not at all.
class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;

  RigidbodyType2D BodyType() const { return m_bodyType; }
  void SetBodyType(RigidbodyType2D type);
  float GravityScale() const { return m_gravityScale; }
  void SetGravityScale(float scale);
  bool FreezeRotation() const { return m_freezeRotation; }
  void SetFreezeRotation(bool freeze);

  // World units per second; degrees per second.
  Vec2 Velocity() const;
  void SetVelocity(const Vec2& velocity);
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  void AddForce(const Vec2& force);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2D;

  RigidbodyType2D m_bodyType = RigidbodyType2D::Dynamic;
  float m_gravityScale = 1.0f;
  bool m_freezeRotation = false;
  // Kept while no world holds the body, and handed to it when it joins.
  Vec2 m_velocity{0.0f};
  float m_angularVelocity = 0.0f;
};

}  // namespace engine
