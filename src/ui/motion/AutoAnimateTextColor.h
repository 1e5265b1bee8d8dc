#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "ui/motion/MotionCurve.h"

namespace engine::ui {
class Text;
}

namespace Vantor::UI {

// A label that shifts between two colours on the game clock (a blinking
// "NEW", a price that calls), for ever.
class AutoAnimateTextColor : public engine::Component {
 public:
  // Own text when none is set.
  void SetText(engine::ui::Text* text) { m_text = text; }
  void SetColors(engine::Color from, engine::Color to) { m_colors = {from, to}; }
  void SetCurve(MotionCurve curve) { m_curve = std::move(curve); }
  void SetSpeed(float speed) { m_speed = speed; }

 protected:
  void Update() override;

 private:
  engine::Handle<engine::ui::Text> m_text;
  std::array<engine::Color, 2> m_colors{engine::Color::White(), engine::Color::White()};
  MotionCurve m_curve = MotionCurve::EaseInOut(MotionCurve::Wrap::PingPong);
  float m_speed = 1.0f;
};

}  // namespace Vantor::UI
