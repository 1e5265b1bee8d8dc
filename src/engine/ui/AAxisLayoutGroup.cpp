/*
 * Lines up the group's active children along one axis, picked by m_vertical. All sizes are settled
 * first, because their total decides where the row starts; a cursor then walks the children and
 * passes each top-left corner to Place.
 */
#include "engine/ui/AAxisLayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

void AAxisLayoutGroup::ApplyLayout(const Rect& ownRect) {
  std::vector<RectTransform*> children = LayoutChildren();
  if (children.empty()) return;
  Rect area = ContentArea(ownRect);
  int along = m_vertical ? 1 : 0;
  int across = 1 - along;
  bool controlAlong = m_vertical ? m_controlHeight : m_controlWidth;
  bool controlAcross = m_vertical ? m_controlWidth : m_controlHeight;
  Vec2 areaSize{area.width, area.height};
  float gaps = m_spacing * static_cast<float>(children.size() - 1);

  std::vector<Vec2> sizes;
  for (RectTransform* child : children) {
    Vec2 size = child->Size();
    // Equal shares of what the gaps leave: length 320, spacing 10 and three children give (320 -
    // 20) / 3 = 100 each.
    if (controlAlong)
      size[along] = std::max(0.0f, (areaSize[along] - gaps) / static_cast<float>(children.size()));
    if (controlAcross) size[across] = std::max(0.0f, areaSize[across]);
    sizes.push_back(size);
  }
  float total = gaps;
  for (Vec2 size : sizes) total += size[along];

  // Free space goes before the row as the alignment says (left / centre / right, top / middle / bottom).
  float alongFactor = m_vertical ? VerticalFactor(ChildAlignment()) : HorizontalFactor(ChildAlignment());
  float acrossFactor = m_vertical ? HorizontalFactor(ChildAlignment()) : VerticalFactor(ChildAlignment());
  // Negative when the children overflow: area 100, total 140, centred gives -20, so 20 sticks out
  // at each end.
  float cursor = (areaSize[along] - total) * alongFactor;
  float top = area.y + area.height;
  for (size_t i = 0; i < children.size(); ++i) {
    float offsetAcross = (areaSize[across] - sizes[i][across]) * acrossFactor;
    float x = area.x + (m_vertical ? offsetAcross : cursor);
    // The cursor grows downwards but y grows upwards, hence the subtraction.
    float y = top - (m_vertical ? cursor : offsetAcross);
    Place(*children[i], ownRect, x, y, sizes[i]);
    cursor += sizes[i][along] + m_spacing;
  }
}

}  // namespace engine::ui
