/*
 * Answers 3D ray and segment queries by testing each collider registered with the current scene
 * manager and keeping the nearest hit. Linecast turns its segment into a Raycast, and Raycast
 * filters by layer before asking a collider for its own intersection.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {

// The active colliders of one scene manager's world, in the order they were enabled.
struct ColliderRegistry {
  std::vector<Collider*> colliders;
};

}  // namespace

std::vector<Collider*>& Physics::Colliders(const Collider& collider) {
  return collider.GetGameObject().GetScene().Manager().Registry<ColliderRegistry>().colliders;
}

const std::vector<Collider*>& Physics::Colliders() {
  // Stands in when there is no scene manager, so callers can loop without a null check.
  static const std::vector<Collider*> none;
  SceneManager* scenes = SceneManager::TryGet();
  return scenes != nullptr ? scenes->Registry<ColliderRegistry>().colliders : none;
}

bool Physics::InLayerMask(int layer, std::uint32_t layerMask) {
  if (layer < 0 || layer > 31) return false;
  // Layer 3 tests bit 8, for example. The range check above keeps the shift below 32, past which
  // it would be undefined.
  return (layerMask & (1u << static_cast<unsigned>(layer))) != 0;
}

bool Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, RaycastHit& hit,
                      std::uint32_t layerMask) {
  const float length = glm::length(direction);
  // The negated comparisons also turn away NaN, which fails every ordered comparison.
  if (!(length > 0.0f) || !std::isfinite(length) || !(maxDistance >= 0.0f)) return false;
  const Vec3 unit = direction / length;
  bool found = false;
  RaycastHit best;
  best.distance = maxDistance;
  for (const Collider* collider : Colliders()) {
    if (!InLayerMask(collider->GetGameObject().Layer(), layerMask)) continue;
    RaycastHit candidate;
    // The best distance so far is the limit for the next collider, so the search narrows as it
    // goes. On a tie the collider enabled first stays.
    if (!collider->Raycast(origin, unit, best.distance, candidate)) continue;
    if (found && candidate.distance >= best.distance) continue;
    best = candidate;
    found = true;
  }
  if (found) hit = best;
  return found;
}

bool Physics::Linecast(const Vec3& start, const Vec3& end, RaycastHit& hit, std::uint32_t layerMask) {
  const Vec3 segment = end - start;
  return Raycast(start, segment, glm::length(segment), hit, layerMask);
}

}  // namespace engine
