/*
 * Moves a rect's anchored position towards a chosen entry of m_poses, a share of the remaining gap
 * at a time. The rect is the one set, or else the object's own transform if that is a
 * RectTransform.
 */
#include "ui/motion/PositionsLerp.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Vantor::UI {

engine::ui::RectTransform* PositionsLerp::Rect() const {
  if (engine::ui::RectTransform* rect = m_rect.Get()) return rect;
  return dynamic_cast<engine::ui::RectTransform*>(&GetTransform());
}

void PositionsLerp::ApplyTarget(int index) {
  if (engine::ui::RectTransform* rect = Rect())
    rect->SetAnchoredPosition(m_poses[static_cast<std::size_t>(index)]);
}

void PositionsLerp::MoveTowards(int index, float factor) {
  engine::ui::RectTransform* rect = Rect();
  if (rect == nullptr) return;
  const engine::Vec2 at = rect->AnchoredPosition();
  // From 0 to 100 with a factor of 0.25, x goes to 25, then 43.75.
  rect->SetAnchoredPosition(at + (m_poses[static_cast<std::size_t>(index)] - at) * factor);
}

float PositionsLerp::MeasureOffset(int index) const {
  const engine::ui::RectTransform* rect = Rect();
  if (rect == nullptr) return 0.0f;
  const engine::Vec2 gap = m_poses[static_cast<std::size_t>(index)] - rect->AnchoredPosition();
  return std::sqrt(gap.x * gap.x + gap.y * gap.y);
}

void PositionsLerp::OnDisable() {
  StopMotion();
  // The index can be negative or past the end of a list that was since replaced.
  if (CurrentIndex() >= 0 && CurrentIndex() < TargetCount()) ApplyTarget(CurrentIndex());
}

}  // namespace Vantor::UI
