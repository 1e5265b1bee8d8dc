/*
 * Helpers for concrete layout groups: pick the children to arrange, shrink the rect by the
 * padding, and turn a corner position into an anchored one.
 */
#include "engine/ui/ALayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

std::vector<RectTransform*> ALayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> children;
  for (Transform* child : GetTransform().Children()) {
    auto* rect = dynamic_cast<RectTransform*>(child);
    // Inactive children are left out, so they take up no space.
    if (rect != nullptr && rect->GetGameObject().ActiveSelf()) children.push_back(rect);
  }
  return children;
}

Rect ALayoutGroup::ContentArea(const Rect& ownRect) const {
  return {ownRect.x + m_padding.left, ownRect.y + m_padding.bottom,
          ownRect.width - m_padding.left - m_padding.right,
          ownRect.height - m_padding.top - m_padding.bottom};
}

void ALayoutGroup::Place(RectTransform& child, const Rect& ownRect, float x, float y, Vec2 size) {
  // Anchored at the group's top-left corner: anchor point = (ownRect.x, top) in the group's space.
  child.SetAnchors({0, 1}, {0, 1});
  child.SetSizeDelta(size);
  Vec2 pivot = child.Pivot();
  float left = x - ownRect.x;
  float top = y - (ownRect.y + ownRect.height);
  // The anchored position refers to the pivot, not the corner: left 10, top -5, size 100 x 40 and
  // a centred pivot give (60, -25).
  child.SetAnchoredPosition({left + pivot.x * size.x, top - (1.0f - pivot.y) * size.y});
}

}  // namespace engine::ui
