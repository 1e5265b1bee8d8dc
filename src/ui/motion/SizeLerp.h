#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "ui/motion/ADampedLerp.h"

namespace engine::ui {
class RectTransform;
}

namespace Vantor::UI {

// Grows or shrinks an element between sizes the screen lists (a drawer that
// opens, a card that unfolds), easing in on each.
class SizeLerp : public ADampedLerp {
 public:
  SizeLerp() : ADampedLerp(0.5f) {}

  // Own element when none is set.
  void SetRect(engine::ui::RectTransform* rect) { m_rect = rect; }
  void SetSizes(std::vector<engine::Vec2> sizes) { m_sizes = std::move(sizes); }
  void SetPos(int index, bool instant) { Aim(index, instant); }
  bool IsVisible() const;

  std::function<void()> OnLerpDoneAction;

 protected:
  int TargetCount() const override { return static_cast<int>(m_sizes.size()); }
  void ApplyTarget(int index) override;
  void MoveTowards(int index, float factor) override;
  // The height is what tells a drawer is open.
  float MeasureOffset(int index) const override;
  bool MeasuresAfterStep() const override { return true; }
  void OnArrived() override;

 private:
  engine::ui::RectTransform* Rect() const;

  engine::Handle<engine::ui::RectTransform> m_rect;
  std::vector<engine::Vec2> m_sizes;
};

}  // namespace Vantor::UI
