#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "ui/motion/ADampedLerp.h"

namespace engine::ui {
class RectTransform;
}

namespace Vantor::UI {

// Slides an element between anchored positions the screen lists (a panel in
// and out, a marker to its slot).
class PositionsLerp : public ADampedLerp {
 public:
  PositionsLerp() : ADampedLerp(0.05f) {}

  void SetRect(engine::ui::RectTransform* rect) { m_rect = rect; }
  void SetPoses(std::vector<engine::Vec2> poses) { m_poses = std::move(poses); }
  void SetPos(int index, bool instant) { Aim(index, instant); }

 protected:
  int TargetCount() const override { return static_cast<int>(m_poses.size()); }
  void ApplyTarget(int index) override;
  void MoveTowards(int index, float factor) override;
  float MeasureOffset(int index) const override;
  // A hidden element does not start sliding; it is placed when it shows.
  bool CanStartMotion() const override { return IsActiveAndEnabled(); }
  // Hidden mid-way, it lands where it was going rather than stopping short.
  void OnDisable() override;

 private:
  engine::ui::RectTransform* Rect() const;

  engine::Handle<engine::ui::RectTransform> m_rect;
  std::vector<engine::Vec2> m_poses;
};

}  // namespace Vantor::UI
