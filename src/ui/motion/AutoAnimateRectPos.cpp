/*
 * Moves an element along the line between two anchored positions, following a curve each frame.
 */
#include "ui/motion/AutoAnimateRectPos.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace Vantor::UI {

void AutoAnimateRectPos::Update() {
  auto* rect =
      m_rect.Get() != nullptr ? m_rect.Get() : dynamic_cast<engine::ui::RectTransform*>(&GetTransform());
  // A plain Transform fails the cast, and nothing moves.
  if (rect == nullptr) return;
  const float t = m_curve.Evaluate(static_cast<float>(engine::Time::GameTime()) * m_speed);
  rect->SetAnchoredPosition(m_poses[0] + (m_poses[1] - m_poses[0]) * t);
}

}  // namespace Vantor::UI
