#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "ui/motion/MotionCurve.h"

namespace engine::ui {
class Image;
}

namespace Vantor::UI {

// An image that glows between two colours on the game clock, for ever.
class AutoAnimateColor : public engine::Component {
 public:
  // Own image when none is set.
  void SetImage(engine::ui::Image* image) { m_img = image; }
  void SetColors(engine::Color from, engine::Color to) { m_colors = {from, to}; }
  void SetCurve(MotionCurve curve) { m_curve = std::move(curve); }
  void SetSpeed(float speed) { m_speed = speed; }

 protected:
  void Update() override;

 private:
  engine::Handle<engine::ui::Image> m_img;
  std::array<engine::Color, 2> m_colors{engine::Color::White(), engine::Color::White()};
  MotionCurve m_curve = MotionCurve::EaseInOut(MotionCurve::Wrap::PingPong);
  float m_speed = 1.0f;
};

}  // namespace Vantor::UI
