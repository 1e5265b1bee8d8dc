/*
 * Plays a scale bounce by tweening m_t from 0 to 1 and feeding each value to Apply, which reads
 * the curve. Completion and disabling both reset the scale to exactly 1.
 */
#include "ui/motion/ScaleBounce.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Vantor::UI {

void ScaleBounce::Bounce() {
  if (!IsActiveAndEnabled() || m_speed <= 0.0f) return;
  m_tween.Kill();
  m_t = 0.0f;
  Apply(0.0f);
  m_tween = engine::Tween::To<float>([this] { return m_t; }, [this](const float& t) { Apply(t); }, 1.0f,
                                     1.0f / m_speed)
                .SetTarget(static_cast<engine::Component&>(*this))
                .OnComplete([this] {
                  m_newScale = {1, 1, 1};
                  GetTransform().SetLocalScale(m_newScale);
                });
}

void ScaleBounce::Apply(float t) {
  m_t = t;
  // With the default curve and force, t = 0.5 gives 1 + 1 x 0.2 = 1.2.
  const float scale = 1.0f + m_curve.Evaluate(t) * m_force;
  m_newScale = m_onlyY ? engine::Vec3{1.0f, scale, 1.0f} : engine::Vec3{scale, scale, scale};
  GetTransform().SetLocalScale(m_newScale);
}

void ScaleBounce::OnDisable() {
  // With no bounce running, the scale is left as others set it.
  if (!m_tween.IsActive()) return;
  m_tween.Kill();
  GetTransform().SetLocalScale({1, 1, 1});
}

}  // namespace Vantor::UI
