/*
 * Builds a brief gold flourish in the world: a ring sprite on a child object and a one-shot
 * particle burst on the parent. Spawn wires both up and returns the effect; Update then turns
 * elapsed time into a 0 to 1 fraction for Apply, and destroys the object once kSeconds has passed.
 */
#include "minigames/common/WorldSparkRing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/GamePalette.h"

namespace Vantor {

namespace {

// Above the step's scene and its objects.
constexpr int kEffectOrder = 50;

}  // namespace

WorldSparkRing& WorldSparkRing::Spawn(engine::Vec3 world, const engine::Sprite& ring,
                                      const engine::Sprite& spark, const char* objectName) {
  engine::GameObject& object = engine::GameObject::Create(objectName);
  object.GetTransform().SetPosition(world);
  auto& effect = object.AddComponent<WorldSparkRing>();

  engine::GameObject& ringObject = engine::GameObject::Create("Ring", &object.GetTransform());
  auto& ringRenderer = ringObject.AddComponent<engine::SpriteRenderer>();
  ringRenderer.sprite = ring;
  ringRenderer.color = GamePalette::kGold;
  ringRenderer.sortingOrder = kEffectOrder;
  effect.m_ring = engine::Handle<engine::SpriteRenderer>(&ringRenderer);

  // With no steady rate, the burst is the only source of sparks. Their 0.5 s life fits inside the
  // ring's 0.6 s.
  auto& sparks = object.AddComponent<engine::ParticleSystem>();
  sparks.looping = false;
  sparks.duration = 0.3f;
  sparks.rateOverTime = 0.0f;
  sparks.bursts = {{0.0f, 16, 1, 0.01f}};
  sparks.startLifetime = 0.5f;
  sparks.startSpeed = 3.0f;
  sparks.startSize = 0.22f;
  sparks.startColor = GamePalette::kGold;
  sparks.fadeOut = true;
  sparks.shape = engine::EmissionShape::Circle;
  sparks.radius = 0.2f;
  sparks.sprite = spark;
  sparks.sortingOrder = kEffectOrder + 1;
  // Sets the small, opaque first pose now, so the ring is not left at its default scale until the
  // first Update.
  effect.Apply(0.0f);
  return effect;
}

void WorldSparkRing::Update() {
  m_elapsed += engine::Time::DeltaTime();
  if (m_elapsed >= kSeconds) {
    GetGameObject().Destroy();
    return;
  }
  Apply(m_elapsed / kSeconds);
}

void WorldSparkRing::Apply(float t) {
  engine::SpriteRenderer* ring = m_ring.Get();
  if (ring == nullptr) return;
  // Cubic ease-out: at t = 0.5 grow is 0.875, scale about 0.91 and alpha 0.75, so the ring swells
  // early and fades late.
  const float grow = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
  const float scale = 0.3f + 0.7f * grow;
  ring->GetTransform().SetLocalScale({scale, scale, 1.0f});
  ring->color = GamePalette::kGold.WithAlpha(1.0f - t * t);
}

}  // namespace Vantor
