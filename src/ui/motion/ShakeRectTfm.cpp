/*
 * Shakes a rect sideways by tweening m_t from 0 to 1 and offsetting x by the curve times the
 * force. m_startLocalPos, taken in Awake or SetRect, is the rest position that x is measured from.
 */
#include "ui/motion/ShakeRectTfm.h"

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace Vantor::UI {

engine::ui::RectTransform* ShakeRectTfm::Rect() const {
  if (engine::ui::RectTransform* rect = m_rect.Get()) return rect;
  return dynamic_cast<engine::ui::RectTransform*>(&GetTransform());
}

void ShakeRectTfm::SetRect(engine::ui::RectTransform* rect) {
  m_rect = rect;
  if (engine::ui::RectTransform* target = Rect()) m_startLocalPos = target->AnchoredPosition();
}

void ShakeRectTfm::Awake() {
  if (engine::ui::RectTransform* rect = Rect()) m_startLocalPos = rect->AnchoredPosition();
}

void ShakeRectTfm::OnEnable() {
  m_tween.Kill();
  m_t = 0.0f;
  // A shake cut short by disabling can leave the element off to one side, so it goes back to rest
  // here.
  if (engine::ui::RectTransform* rect = Rect()) rect->SetAnchoredPosition(m_startLocalPos);
}

void ShakeRectTfm::Shake() {
  engine::ui::RectTransform* rect = Rect();
  if (!IsActiveAndEnabled() || rect == nullptr || m_speed <= 0.0f) return;
  m_tween.Kill();
  m_t = 0.0f;
  m_newPos = rect->AnchoredPosition();
  m_tween = engine::Tween::To<float>([this] { return m_t; }, [this](const float& t) { Apply(t); }, 1.0f,
                                     1.0f / m_speed)
                .SetTarget(static_cast<engine::Component&>(*this))
                .OnComplete([this] { m_t = 0.0f; });
}

void ShakeRectTfm::Apply(float t) {
  m_t = t;
  if (engine::ui::RectTransform* rect = Rect()) {
    // Only x is shaken; y stays as it was when the shake began. With the defaults, t = 0.35 puts x
    // 30 below its rest value. The curve must end at 0 for the element to finish at rest.
    rect->SetAnchoredPosition({m_startLocalPos.x + m_shakeXCurve.Evaluate(t) * m_force, m_newPos.y});
  }
}

}  // namespace Vantor::UI
