#include "minigames/analyse_dna/LiquidLimit.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace Vantor {

void LiquidLimit::OnTriggerEnter2D(engine::Collider2D& other) {
  // Only what falls: the tube's own static areas never end here.
  if (other.AttachedRigidbody() == nullptr) return;
  ++m_removed;
  engine::Object::Destroy(other.GetGameObject());
}

}  // namespace Vantor
