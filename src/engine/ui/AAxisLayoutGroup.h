#pragma once

#include "engine/ui/ALayoutGroup.h"

namespace engine::ui {

// Children in one row or one column, in sibling order, `spacing` apart. With control of
// the size along the axis, children share the length equally; across the axis they fill it.
class AAxisLayoutGroup : public ALayoutGroup {
 public:
  float Spacing() const { return m_spacing; }
  void SetSpacing(float spacing) { m_spacing = spacing; }
  bool ControlChildWidth() const { return m_controlWidth; }
  void SetControlChildWidth(bool control) { m_controlWidth = control; }
  bool ControlChildHeight() const { return m_controlHeight; }
  void SetControlChildHeight(bool control) { m_controlHeight = control; }

  void ApplyLayout(const Rect& ownRect) override;

 protected:
  explicit AAxisLayoutGroup(bool vertical) : m_vertical(vertical) {}

 private:
  bool m_vertical;
  float m_spacing = 0.0f;
  bool m_controlWidth = false;
  bool m_controlHeight = false;
};

}  // namespace engine::ui
