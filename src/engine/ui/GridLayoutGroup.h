#pragma once

#include "engine/ui/ALayoutGroup.h"

namespace engine::ui {

// Children in equal cells, filled row by row from the upper-left corner. The column count
// comes from the width (flexible) or is fixed, or follows from a fixed row count.
class GridLayoutGroup : public ALayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 CellSize() const { return m_cellSize; }
  void SetCellSize(Vec2 size) { m_cellSize = size; }
  Vec2 Spacing() const { return m_spacing; }
  void SetSpacing(Vec2 spacing) { m_spacing = spacing; }
  Constraint GetConstraint() const { return m_constraint; }
  int ConstraintCount() const { return m_constraintCount; }
  void SetConstraint(Constraint constraint, int count = 1) {
    m_constraint = constraint;
    m_constraintCount = count < 1 ? 1 : count;
  }

  void ApplyLayout(const Rect& ownRect) override;

 private:
  int Columns(float width, int childCount) const;

  Vec2 m_cellSize{100, 100};
  Vec2 m_spacing{0, 0};
  Constraint m_constraint = Constraint::Flexible;
  int m_constraintCount = 1;
};

}  // namespace engine::ui
