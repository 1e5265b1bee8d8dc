/*
 * Turns anchors, pivot, size delta and anchored position into a rectangle and a map to canvas
 * space. ParentPlacement climbs recursively through parent RectTransforms until there is none,
 * where a Canvas on the object supplies the base rect. RectIn and LocalToCanvasIn do the
 * arithmetic from that placement, and the corners, bounds and hit test build on them. Results are
 * not stored, so a changed field shows in the next query.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <glm/trigonometric.hpp>

#include "engine/ui/Canvas.h"

namespace engine::ui {

void RectTransform::Stretch(Vec2 offsetMin, Vec2 offsetMax) {
  m_anchorMin = {0, 0};
  m_anchorMax = {1, 1};
  m_sizeDelta = offsetMax - offsetMin;
  // Compensates for the pivot so the edges land on the offsets: insets of 10 give a size delta of
  // -20 and, with a centred pivot, a position of 10 - 10 = 0.
  m_anchoredPosition = offsetMin + m_sizeDelta * m_pivot;
}

void RectTransform::SetSize(Vec2 size) {
  Placement placement = ParentPlacement();
  Vec2 span{placement.parentRect.width * (m_anchorMax.x - m_anchorMin.x),
            placement.parentRect.height * (m_anchorMax.y - m_anchorMin.y)};
  // Uses the parent's size at this moment: a width of 300 under a 1000 wide parent with anchors 0
  // and 1 stores -700. With such anchors, a later parent resize changes the width again.
  m_sizeDelta = size - span;
}

Rect RectTransform::RectIn(const Rect& parentRect) const {
  Vec2 parentSize{parentRect.width, parentRect.height};
  Vec2 size = parentSize * (m_anchorMax - m_anchorMin) + m_sizeDelta;
  return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

Affine2D RectTransform::LocalToCanvasIn(const Placement& placement) const {
  const Rect& parent = placement.parentRect;
  Vec2 parentOrigin{parent.x, parent.y};
  Vec2 parentSize{parent.width, parent.height};
  Vec2 anchorMin = parentOrigin + parentSize * m_anchorMin;
  Vec2 anchorMax = parentOrigin + parentSize * m_anchorMax;
  // The pivot fraction also picks the reference point between the two anchors.
  Vec2 pivotPosition = anchorMin + (anchorMax - anchorMin) * m_pivot + m_anchoredPosition;
  Vec3 offset = LocalPosition();
  Vec3 scale = LocalScale();
  float turn = glm::radians(LocalEulerAngles().z);
  Affine2D local = Affine2D::Translation(pivotPosition + Vec2{offset.x, offset.y});
  if (turn != 0.0f) local = local * Affine2D::Rotation(turn);
  // Scale acts first, then rotation, then translation, so both turn and scale happen around the
  // pivot, the origin of own space.
  local = local * Affine2D::Scale({scale.x, scale.y});
  return placement.parentToCanvas * local;
}

RectTransform::Placement RectTransform::ParentPlacement() const {
  if (RectTransform* parent = ParentRectTransform()) return {parent->LocalToCanvas(), parent->GetRect()};
  // A root canvas is placed on the whole screen, in canvas units.
  if (const Canvas* canvas = GetGameObject().GetComponent<Canvas>()) {
    Vec2 size = canvas->CanvasSize();
    return {Affine2D{}, {0, 0, size.x, size.y}};
  }
  return {Affine2D{}, {}};
}

Rect RectTransform::GetRect() const { return RectIn(ParentPlacement().parentRect); }

Affine2D RectTransform::LocalToCanvas() const { return LocalToCanvasIn(ParentPlacement()); }

std::array<Vec2, 4> RectTransform::CanvasCorners() const {
  Placement placement = ParentPlacement();
  Rect rect = RectIn(placement.parentRect);
  Affine2D map = LocalToCanvasIn(placement);
  return {map.Apply({rect.x, rect.y}), map.Apply({rect.x, rect.y + rect.height}),
          map.Apply({rect.x + rect.width, rect.y + rect.height}), map.Apply({rect.x + rect.width, rect.y})};
}

Rect RectTransform::CanvasRect() const {
  auto corners = CanvasCorners();
  Vec2 min = corners[0];
  Vec2 max = corners[0];
  // All four corners are needed, since rotation can make any of them the extreme.
  for (Vec2 corner : corners) {
    min = glm::min(min, corner);
    max = glm::max(max, corner);
  }
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

bool RectTransform::ContainsCanvasPoint(Vec2 point) const {
  Placement placement = ParentPlacement();
  Affine2D map = LocalToCanvasIn(placement);
  // A scale of zero on an axis flattens the rect and leaves no inverse, so nothing hits it.
  if (!map.Invertible()) return false;
  // Testing in own space keeps the hit area exact for rotated rects, unlike CanvasRect's bounds.
  return RectIn(placement.parentRect).Contains(map.Inverse().Apply(point));
}

// Null when there is no parent or it is a plain Transform.
RectTransform* RectTransform::ParentRectTransform() const { return dynamic_cast<RectTransform*>(Parent()); }

Canvas* RectTransform::GetCanvas() const { return GetComponentInParent<Canvas>(); }

void RectTransform::CopyFrom(const Transform& other) {
  Transform::CopyFrom(other);
  // A plain Transform as source leaves the anchors, pivot, position and size delta as they were.
  if (const auto* rect = dynamic_cast<const RectTransform*>(&other)) {
    m_anchorMin = rect->m_anchorMin;
    m_anchorMax = rect->m_anchorMax;
    m_pivot = rect->m_pivot;
    m_anchoredPosition = rect->m_anchoredPosition;
    m_sizeDelta = rect->m_sizeDelta;
  }
}

}  // namespace engine::ui
