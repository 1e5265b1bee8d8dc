#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/physics/Physics.h"

namespace engine {

Collider::~Collider() { std::erase(Physics::Colliders(), this); }

void Collider::OnEnable() { Physics::Colliders().push_back(this); }

void Collider::OnDisable() { std::erase(Physics::Colliders(), this); }

}  // namespace engine
