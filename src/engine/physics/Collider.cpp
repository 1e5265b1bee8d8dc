/*
 * Lists enabled colliders for Physics; the destructor's erase does nothing when OnDisable already
 * removed the pointer.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/Physics.h"

namespace engine {

Collider::~Collider() { std::erase(Physics::Colliders(*this), this); }

void Collider::OnEnable() { Physics::Colliders(*this).push_back(this); }

void Collider::OnDisable() { std::erase(Physics::Colliders(*this), this); }

}  // namespace engine
