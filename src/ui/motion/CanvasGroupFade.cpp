/*
 * Fades a canvas group at constant speed: SetAlpha sets the target, Update moves the opacity to it
 * and reports a finished hide through onHideAction.
 */
#include "ui/motion/CanvasGroupFade.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace Vantor::UI {

engine::ui::CanvasGroup* CanvasGroupFade::Group() const {
  if (engine::ui::CanvasGroup* group = m_canvasGroup.Get()) return group;
  return GetComponent<engine::ui::CanvasGroup>();
}

void CanvasGroupFade::SetAlpha(bool visible, bool instant) {
  engine::Log::Debug("CanvasGroupFade - " + Name() + (visible ? " shows" : " hides") +
                     (GetGameObject().ActiveInHierarchy() ? " (active)" : " (inactive)"));
  m_visible = visible;
  m_targetAlpha = visible ? 1.0f : 0.0f;
  // An instant hide doesn't call onHideAction.
  if (instant) {
    m_isInLerp = false;
    if (engine::ui::CanvasGroup* group = Group()) group->SetAlpha(m_targetAlpha);
    return;
  }
  // On an inactive object the target is stored but no fade starts.
  if (!m_isInLerp && GetGameObject().ActiveInHierarchy()) m_isInLerp = true;
}

void CanvasGroupFade::Update() {
  if (!m_isInLerp) return;
  engine::ui::CanvasGroup* group = Group();
  if (group == nullptr) {
    m_isInLerp = false;
    return;
  }
  const float step = m_fadeSpeed * engine::Time::DeltaTime();
  const float alpha = group->GetAlpha();
  // Clamping lands exactly on the target, which the equality test below relies on: at speed 4, 0.1
  // s frames hide through 0.6, 0.2, 0.
  const float next =
      alpha < m_targetAlpha ? std::min(m_targetAlpha, alpha + step) : std::max(m_targetAlpha, alpha - step);
  group->SetAlpha(next);
  if (next != m_targetAlpha) return;
  // Cleared first, so the callback can start another fade.
  m_isInLerp = false;
  if (m_targetAlpha == 0.0f && onHideAction) onHideAction();
}

}  // namespace Vantor::UI
