#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Alignment.h"

namespace engine::ui {

class RectTransform;

// Arranges the active children of its object inside its rect, each frame before they
// are drawn or hit. Children are anchored to the group's top-left corner; their sizes
// are kept unless the group controls them.
class ALayoutGroup : public Component {
 public:
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
  };

  const Padding& GetPadding() const { return m_padding; }
  void SetPadding(const Padding& padding) { m_padding = padding; }
  Alignment ChildAlignment() const { return m_childAlignment; }
  void SetChildAlignment(Alignment alignment) { m_childAlignment = alignment; }

  // Called by the canvas with the group's own rect (pivot at the origin).
  virtual void ApplyLayout(const Rect& ownRect) = 0;

 protected:
  std::vector<RectTransform*> LayoutChildren() const;
  // Puts a child's top-left corner at (x, y) of the group's own space (y up).
  static void Place(RectTransform& child, const Rect& ownRect, float x, float y, Vec2 size);
  Rect ContentArea(const Rect& ownRect) const;

 private:
  Padding m_padding;
  Alignment m_childAlignment = Alignment::UpperLeft;
};

}  // namespace engine::ui
