/*
 * Keeps a collider's entry in the Physics2D world in step with its component: enabling adds it,
 * disabling removes it and shape changes rebuild it. Each call looks the world up again and does
 * nothing when there is none.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Collider2D::~Collider2D() {
  // Too late to tell anyone: the derived part is gone. OnDisable has already
  // ended the contacts of any collider that was in the world.
  if (Physics2D* physics = Physics2D::Instance()) physics->RemoveCollider(*this, false);
}

void Collider2D::SetIsTrigger(bool isTrigger) {
  if (isTrigger == m_isTrigger) return;
  m_isTrigger = isTrigger;
  ShapeChanged();
}

void Collider2D::SetOffset(const Vec2& offset) {
  m_offset = offset;
  ShapeChanged();
}

// A disabled body does not end the search, so an enabled one on a parent can still be found.
Rigidbody2D* Collider2D::AttachedRigidbody() const {
  for (const Transform* t = &GetTransform(); t != nullptr; t = t->Parent()) {
    Rigidbody2D* body = t->GetComponent<Rigidbody2D>();
    if (body != nullptr && body->IsActiveAndEnabled()) return body;
  }
  return nullptr;
}

bool Collider2D::OverlapPoint(const Vec2& worldPoint) const {
  Physics2D* physics = Physics2D::Instance();
  return physics != nullptr && physics->ColliderContains(*this, worldPoint);
}

void Collider2D::OnEnable() {
  if (Physics2D* physics = Physics2D::Instance()) physics->AddCollider(*this);
}

void Collider2D::OnDisable() {
  if (Physics2D* physics = Physics2D::Instance()) physics->RemoveCollider(*this);
}

// A disabled collider has left the world through OnDisable, so there is nothing to rebuild.
void Collider2D::ShapeChanged() {
  if (!IsActiveAndEnabled()) return;
  if (Physics2D* physics = Physics2D::Instance()) physics->RebuildCollider(*this);
}

}  // namespace engine
