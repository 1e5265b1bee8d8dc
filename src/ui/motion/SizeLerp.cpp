/*
 * Resizes a rect towards a chosen entry of m_sizes, closing a share of the gap in both width and
 * height on each step. Arrival is judged by height alone and passed on through OnLerpDoneAction.
 * The rect is the one set, or else the object's own.
 */
#include "ui/motion/SizeLerp.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Vantor::UI {

engine::ui::RectTransform* SizeLerp::Rect() const {
  if (engine::ui::RectTransform* rect = m_rect.Get()) return rect;
  return dynamic_cast<engine::ui::RectTransform*>(&GetTransform());
}

bool SizeLerp::IsVisible() const {
  const engine::ui::RectTransform* rect = Rect();
  if (rect == nullptr) return false;
  const engine::Vec2 size = rect->Size();
  // One positive side is enough: 300 x 0 still counts as visible.
  return size.x > 0.0f || size.y > 0.0f;
}

void SizeLerp::ApplyTarget(int index) {
  if (engine::ui::RectTransform* rect = Rect()) rect->SetSize(m_sizes[static_cast<std::size_t>(index)]);
}

void SizeLerp::MoveTowards(int index, float factor) {
  engine::ui::RectTransform* rect = Rect();
  if (rect == nullptr) return;
  const engine::Vec2 size = rect->Size();
  rect->SetSize(size + (m_sizes[static_cast<std::size_t>(index)] - size) * factor);
}

float SizeLerp::MeasureOffset(int index) const {
  const engine::ui::RectTransform* rect = Rect();
  if (rect == nullptr) return 0.0f;
  return std::abs(rect->Size().y - m_sizes[static_cast<std::size_t>(index)].y);
}

void SizeLerp::OnArrived() {
  // The callback is optional, and calling an empty std::function would throw.
  if (OnLerpDoneAction) OnLerpDoneAction();
}

}  // namespace Vantor::UI
