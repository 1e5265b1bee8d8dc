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

// A label that breathes between two opacities on the game clock ("Tap to
// continue"), keeping the colour it had when it started.
class AutoAnimateTextAlpha : public engine::Component {
 public:
  // Own text when none is set.
  void SetText(engine::ui::Text* text) { m_text = text; }
  void SetAlphas(float from, float to) { m_alphas = {from, to}; }
  void SetCurve(MotionCurve curve) { m_curve = std::move(curve); }
  void SetSpeed(float speed) { m_speed = speed; }

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::ui::Text* Label() const;

  engine::Handle<engine::ui::Text> m_text;
  std::array<float, 2> m_alphas{0.35f, 1.0f};
  MotionCurve m_curve = MotionCurve::EaseInOut(MotionCurve::Wrap::PingPong);
  float m_speed = 1.0f;
  engine::Color m_currentColor = engine::Color::White();
};

}  // namespace Vantor::UI
