#pragma once

#include <array>

#include "engine/core/Transform.h"
#include "engine/ui/Affine2D.h"

namespace engine::ui {

class Canvas;

// The transform of a UI object: a rectangle placed relative to its parent's rectangle.
// Anchors (0..1 of the parent's size) pick the reference corners; when min and max
// differ the rect stretches with its parent. The pivot (0..1 of the own size) is the
// point the anchored position moves and that rotation and scale turn around.
//
// Units are canvas units (the 1080 x 1920 reference), y up. The Transform's local
// position is an extra offset on top of the anchored position (normally zero), so
// world-space motion code still moves UI; local rotation (about z) and scale apply.
class RectTransform : public Transform {
 public:
  RectTransform() = default;

  Vec2 AnchorMin() const { return m_anchorMin; }
  Vec2 AnchorMax() const { return m_anchorMax; }
  Vec2 Pivot() const { return m_pivot; }
  Vec2 AnchoredPosition() const { return m_anchoredPosition; }
  Vec2 SizeDelta() const { return m_sizeDelta; }
  void SetAnchorMin(Vec2 anchor) { m_anchorMin = anchor; }
  void SetAnchorMax(Vec2 anchor) { m_anchorMax = anchor; }
  void SetAnchors(Vec2 min, Vec2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
  }
  void SetPivot(Vec2 pivot) { m_pivot = pivot; }
  void SetAnchoredPosition(Vec2 position) { m_anchoredPosition = position; }
  void SetSizeDelta(Vec2 delta) { m_sizeDelta = delta; }

  // Stretches over the whole parent; the offsets move the lower-left and upper-right edges
  // (an inset of 10 all round is {10, 10}, {-10, -10}).
  void Stretch(Vec2 offsetMin = {0, 0}, Vec2 offsetMax = {0, 0});
  // Sets the rect's size whatever the anchors are (the size delta absorbs the anchors' span).
  void SetSize(Vec2 size);
  Vec2 Size() const {
    Rect rect = GetRect();
    return {rect.width, rect.height};
  }

  // The rect in its own space: the pivot is the origin.
  Rect GetRect() const;
  // Own space to canvas space.
  Affine2D LocalToCanvas() const;
  // The four corners in canvas space: lower-left, upper-left, upper-right, lower-right.
  std::array<Vec2, 4> CanvasCorners() const;
  // Axis-aligned bounds in canvas space.
  Rect CanvasRect() const;
  bool ContainsCanvasPoint(Vec2 point) const;

  // The parent's rect and its own-space-to-canvas map, which this rect is placed in.
  struct Placement {
    Affine2D parentToCanvas;
    Rect parentRect;
  };
  // Rect and map computed from a known placement, so a top-down walk costs one step a node.
  Rect RectIn(const Rect& parentRect) const;
  Affine2D LocalToCanvasIn(const Placement& placement) const;
  Placement ParentPlacement() const;

  RectTransform* ParentRectTransform() const;
  // The nearest canvas at or above this object.
  Canvas* GetCanvas() const;

 protected:
  void CopyFrom(const Transform& other) override;

 private:
  Vec2 m_anchorMin{0.5f, 0.5f};
  Vec2 m_anchorMax{0.5f, 0.5f};
  Vec2 m_pivot{0.5f, 0.5f};
  Vec2 m_anchoredPosition{0, 0};
  Vec2 m_sizeDelta{100, 100};
};

}  // namespace engine::ui
