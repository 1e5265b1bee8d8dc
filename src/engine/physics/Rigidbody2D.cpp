/*
 * Holds a body's settings and velocities, and passes them on to the physics world while the body
 * is part of it. The stored members serve as the values whenever there is no simulated body, and
 * AddBody starts from them when the component is enabled.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/Physics2D.h"

namespace engine {

Rigidbody2D::~Rigidbody2D() {
  // The world keeps a raw pointer to this component, so it must be gone from there before the
  // memory is.
  if (Physics2D* physics = Physics2D::Instance()) physics->RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  m_bodyType = type;
  // An inactive body just remembers the value, which is applied when it joins the world.
  if (Physics2D* physics = Physics2D::Instance(); physics != nullptr && IsActiveAndEnabled()) {
    physics->SyncBodySettings(*this);
  }
}

void Rigidbody2D::SetGravityScale(float scale) {
  m_gravityScale = scale;
  if (Physics2D* physics = Physics2D::Instance(); physics != nullptr && IsActiveAndEnabled()) {
    physics->SyncBodySettings(*this);
  }
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  m_freezeRotation = freeze;
  if (Physics2D* physics = Physics2D::Instance(); physics != nullptr && IsActiveAndEnabled()) {
    physics->SyncBodySettings(*this);
  }
}

Vec2 Rigidbody2D::Velocity() const {
  const Physics2D* physics = Physics2D::Instance();
  // The simulation changes the velocity without updating m_velocity, so the live body is asked
  // first.
  return physics != nullptr && physics->HasBody(*this) ? physics->BodyVelocity(*this) : m_velocity;
}

void Rigidbody2D::SetVelocity(const Vec2& velocity) {
  // Kept for a body that is not in the world yet; RemoveBody overwrites it with the final
  // simulated velocity.
  m_velocity = velocity;
  if (Physics2D* physics = Physics2D::Instance(); physics != nullptr && physics->HasBody(*this)) {
    physics->SetBodyVelocity(*this, velocity);
  }
}

float Rigidbody2D::AngularVelocity() const {
  const Physics2D* physics = Physics2D::Instance();
  return physics != nullptr && physics->HasBody(*this) ? physics->BodyAngularVelocity(*this)
                                                       : m_angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  m_angularVelocity = degreesPerSecond;
  if (Physics2D* physics = Physics2D::Instance(); physics != nullptr && physics->HasBody(*this)) {
    physics->SetBodyAngularVelocity(*this, degreesPerSecond);
  }
}

void Rigidbody2D::AddForce(const Vec2& force) {
  // Unlike a velocity, a force is not remembered: without a live body it is lost.
  if (Physics2D* physics = Physics2D::Instance(); physics != nullptr && physics->HasBody(*this)) {
    physics->AddBodyForce(*this, force);
  }
}

void Rigidbody2D::OnEnable() {
  // With no physics world yet nothing happens, and the Physics2D constructor picks the body up
  // later.
  if (Physics2D* physics = Physics2D::Instance()) physics->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
  if (Physics2D* physics = Physics2D::Instance()) physics->RemoveBody(*this);
}

}  // namespace engine
