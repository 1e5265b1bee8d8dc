/*
 * Slides a content rect up and down inside the window that owns this component: a drag becomes a
 * distance in canvas units, and ScrollTo clamps the result and moves the content.
 */
#include "menus/CaseGalleryScroll.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace Vantor::Scene::MainScene::UI {

// A content of 1080 in a window of 800 can slide 280; one shorter than the window cannot slide at
// all.
float CaseGalleryScroll::MaxOffset() const {
  const auto* window = GetGameObject().GetComponent<engine::ui::RectTransform>();
  const float shown = window != nullptr ? window->GetRect().height : 0.0f;
  return std::max(0.0f, m_contentHeight - shown);
}

void CaseGalleryScroll::ScrollTo(float offset) {
  m_offset = std::clamp(offset, 0.0f, MaxOffset());
  if (engine::ui::RectTransform* content = m_content.Get()) content->SetAnchoredPosition({0.0f, m_offset});
}

void CaseGalleryScroll::OnBeginDrag(const engine::ui::PointerEventData& /*event*/) {}

void CaseGalleryScroll::OnDrag(const engine::ui::PointerEventData& event) {
  const auto* window = GetGameObject().GetComponent<engine::ui::RectTransform>();
  const engine::ui::Canvas* canvas = window != nullptr ? window->GetCanvas() : nullptr;
  if (canvas == nullptr) return;
  // Canvas units run up the screen, as the gallery slides with the finger.
  const engine::Vec2 from = canvas->ScreenToCanvas(event.position - event.delta);
  // Both ends are converted before subtracting, so the step is in canvas units like the offset it
  // is added to.
  const engine::Vec2 to = canvas->ScreenToCanvas(event.position);
  ScrollTo(m_offset + (to.y - from.y));
}

}  // namespace Vantor::Scene::MainScene::UI
