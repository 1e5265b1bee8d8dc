/*
 * Places children in equal cells, row after row. ApplyLayout asks Columns for a count, derives the
 * rows and the size of the whole block, aligns that block in the content area and then steps
 * through the cells. Nothing is kept between passes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

int GridLayoutGroup::Columns(float width, int childCount) const {
  switch (m_constraint) {
    case Constraint::FixedColumnCount:
      return m_constraintCount;
    case Constraint::FixedRowCount:
      // Rounds up: 7 children in 2 fixed rows need (7 + 1) / 2 = 4 columns.
      return std::max(1, (childCount + m_constraintCount - 1) / m_constraintCount);
    case Constraint::Flexible:
      break;
  }
  float step = m_cellSize.x + m_spacing.x;
  if (step <= 0) return std::max(1, childCount);
  // The last column needs no spacing after it, hence the added spacing: width 320, cells 100 and
  // spacing 10 give 330 / 110 = 3. The small epsilon absorbs float error.
  return std::max(1, static_cast<int>(std::floor((width + m_spacing.x + 0.001f) / step)));
}

void GridLayoutGroup::ApplyLayout(const Rect& ownRect) {
  std::vector<RectTransform*> children = LayoutChildren();
  if (children.empty()) return;
  Rect area = ContentArea(ownRect);
  int count = static_cast<int>(children.size());
  // Capping at the child count keeps empty columns out of the aligned block.
  int columns = std::min(Columns(area.width, count), count);
  int rows = (count + columns - 1) / columns;
  float blockWidth = columns * m_cellSize.x + (columns - 1) * m_spacing.x;
  float blockHeight = rows * m_cellSize.y + (rows - 1) * m_spacing.y;
  float left = area.x + (area.width - blockWidth) * HorizontalFactor(ChildAlignment());
  float top = area.y + area.height - (area.height - blockHeight) * VerticalFactor(ChildAlignment());
  for (int i = 0; i < count; ++i) {
    int column = i % columns;
    int row = i / columns;
    Place(*children[i], ownRect, left + column * (m_cellSize.x + m_spacing.x),
          top - row * (m_cellSize.y + m_spacing.y), m_cellSize);
  }
}

}  // namespace engine::ui
