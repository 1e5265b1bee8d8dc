#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "ui/motion/ADampedLerp.h"

namespace engine::ui {
class Image;
}

namespace Vantor::UI {

// Shifts an image between colours the screen lists (a slot that lights up
// when filled, a tab that is chosen).
class ImageColorLerp : public ADampedLerp {
 public:
  ImageColorLerp() : ADampedLerp(0.02f) {}

  // Own image when none is set.
  void SetImage(engine::ui::Image* image) { m_img = image; }
  void SetColors(std::vector<engine::Color> colors) { m_colors = std::move(colors); }
  void SetColor(int index, bool instant) { Aim(index, instant); }

 protected:
  int TargetCount() const override { return static_cast<int>(m_colors.size()); }
  void ApplyTarget(int index) override;
  void MoveTowards(int index, float factor) override;
  float MeasureOffset(int index) const override;

 private:
  engine::ui::Image* Img() const;

  engine::Handle<engine::ui::Image> m_img;
  std::vector<engine::Color> m_colors;
};

}  // namespace Vantor::UI
