#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "ui/motion/MotionCurve.h"

namespace engine::ui {
class RectTransform;
}

namespace Vantor::UI {

// An element that floats between two anchored positions on the game clock
// (a pointing hand, a hovering arrow), for ever.
class AutoAnimateRectPos : public engine::Component {
 public:
  // Own element when none is set.
  void SetRect(engine::ui::RectTransform* rect) { m_rect = rect; }
  void SetPoses(engine::Vec2 from, engine::Vec2 to) { m_poses = {from, to}; }
  void SetCurve(MotionCurve curve) { m_curve = std::move(curve); }
  void SetSpeed(float speed) { m_speed = speed; }

 protected:
  void Update() override;

 private:
  engine::Handle<engine::ui::RectTransform> m_rect;
  std::array<engine::Vec2, 2> m_poses{engine::Vec2{0, 0}, engine::Vec2{0, 0}};
  MotionCurve m_curve = MotionCurve::EaseInOut(MotionCurve::Wrap::PingPong);
  float m_speed = 1.0f;
};

}  // namespace Vantor::UI
