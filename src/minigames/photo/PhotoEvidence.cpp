/*
 * Gives a piece of evidence its pulsing and photographed looks by tweening its scale. Both share
 * one tween handle, so the running tween is killed before another starts.
 */
#include "minigames/photo/PhotoEvidence.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace Vantor {

engine::Sprite PhotoEvidence::sprite() const {
  return spriteRenderer != nullptr ? spriteRenderer->sprite : engine::Sprite{};
}

void PhotoEvidence::SetScanning(bool scanning) {
  if (scanning == m_scanning) return;
  m_scanning = scanning;
  engine::Transform& transform = GetTransform();
  // The scale is read once, at the first switch, since a later reading could catch it mid-pulse
  // and let the piece grow. From a base of 0.5 the pulse runs up to 0.54.
  if (!m_baseKnown) {
    m_baseScale = transform.LocalScale().x;
    m_baseKnown = true;
  }
  m_pulse.Kill();
  transform.SetLocalScale({m_baseScale, m_baseScale, 1.0f});
  if (!scanning) return;
  m_pulse = engine::Tween::Scale(transform, {m_baseScale * 1.08f, m_baseScale * 1.08f, 1.0f}, 0.25f)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(-1, engine::LoopType::Yoyo);
}

void PhotoEvidence::Take() {
  SetScanning(false);
  alreadyTaken = true;
  m_pulse.Kill();
  engine::Transform& transform = GetTransform();
  transform.SetLocalScale({m_baseScale, m_baseScale, 1.0f});
  m_pulse =
      engine::Tween::PunchScale(transform, {0.25f * m_baseScale, 0.25f * m_baseScale, 0.0f}, 0.4f, 1, 0.5f);
  if (m_takenMark != nullptr) m_takenMark->SetActive(true);
}

// The tween works on this object's transform, so it must not outlive it.
void PhotoEvidence::OnDestroy() { m_pulse.Kill(); }

}  // namespace Vantor
