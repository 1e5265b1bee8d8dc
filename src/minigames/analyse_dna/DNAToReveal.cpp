/*
 * Counts time from OnEnable and, once the delay has passed, starts one tween to white on the
 * renderer it was given.
 */
#include "minigames/analyse_dna/DNAToReveal.h"

#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace Vantor {

void DNAToReveal::SetSprite(const engine::Sprite& sprite) {
  if (m_spriteRenderer != nullptr) m_spriteRenderer->sprite = sprite;
}

void DNAToReveal::OnEnable() {
  m_timer = 0.0f;
  m_blending = false;
}

void DNAToReveal::Update() {
  m_timer += engine::Time::DeltaTime();
  if (m_blending || m_timer <= kBlendDelay || m_spriteRenderer == nullptr) return;
  // Set before the tween starts, so later frames return early instead of starting another.
  m_blending = true;
  engine::Tween::Color(*m_spriteRenderer, engine::Color::White(), kBlendSeconds).SetTarget(*this);
}

}  // namespace Vantor
