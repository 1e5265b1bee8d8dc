#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ISystem.h"
#include "engine/core/Math.h"
#include "util/Singleton.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// The 2D physics world (Box2D). Register it with the Application so it steps
// in the fixed-step hook; the first one alive is Physics2D::Instance(), which
// colliders and bodies join when they become active. Trigger enter / exit
// calls are made right after each step, in a fixed order, so a replay sees
// them exactly as the recorded run did.
class Physics2D : public ISystem, public Vantor::Utils::Singleton<Physics2D> {
 public:
  static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

  // Picks up the colliders and bodies already active in the loaded scenes.
  Physics2D();
  ~Physics2D() override;
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  // The first active collider containing the point whose object's layer is
  // in layerMask (oldest first), or null.
  static Collider2D* OverlapPoint(const Vec2& point, std::uint32_t layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapPointAll(const Vec2& point, std::uint32_t layerMask = kAllLayers);

  Vec2 Gravity() const;
  void SetGravity(const Vec2& gravity);

  // One step of the world, then the trigger calls. Called by the fixed-step
  // hook; tests may call it directly.
  void Step(float deltaTime);
  void OnFixedStep(float fixedDeltaTime) override { Step(fixedDeltaTime); }

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  struct World;

  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider, bool notify = true);
  void RebuildCollider(Collider2D& collider);
  bool ColliderContains(const Collider2D& collider, const Vec2& point);

  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  bool HasBody(const Rigidbody2D& body) const;
  void SyncBodySettings(Rigidbody2D& body);
  Vec2 BodyVelocity(const Rigidbody2D& body) const;
  void SetBodyVelocity(Rigidbody2D& body, const Vec2& velocity);
  float BodyAngularVelocity(const Rigidbody2D& body) const;
  void SetBodyAngularVelocity(Rigidbody2D& body, float degreesPerSecond);
  void AddBodyForce(Rigidbody2D& body, const Vec2& force);

  // Fills `hits` (cleared first), oldest collider first.
  void Overlapping(const Vec2& point, std::uint32_t layerMask, std::vector<Collider2D*>& hits);

  std::unique_ptr<World> m_world;
  // OverlapPoint's hits, kept from query to query.
  std::vector<Collider2D*> m_hits;
};

}  // namespace engine
