#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "ui/motion/MotionCurve.h"

namespace Vantor::UI {

// A one-off squash-and-stretch when something lands (a stamp, a coin icon):
// over 1 / speed seconds the scale is 1 + curve(t) x force, then exactly 1.
class ScaleBounce : public engine::Component {
 public:
  void SetCurve(MotionCurve curve) { m_curve = std::move(curve); }
  void SetSpeed(float speed) { m_speed = speed; }
  void SetForce(float force) { m_force = force; }
  void SetOnlyY(bool onlyY) { m_onlyY = onlyY; }

  // Only while active; a second bounce restarts the first.
  void Bounce();
  bool IsBouncing() const { return m_tween.IsActive(); }
  engine::Vec3 NewScale() const { return m_newScale; }

 protected:
  void OnDisable() override;

 private:
  void Apply(float t);

  engine::Vec3 m_newScale{1, 1, 1};
  MotionCurve m_curve{{{0.0f, 0.0f}, {0.5f, 1.0f, engine::Ease::OutQuad}, {1.0f, 0.0f}}};
  float m_speed = 4.0f;
  float m_force = 0.2f;
  bool m_onlyY = false;
  float m_t = 0.0f;
  engine::TweenHandle m_tween;
};

}  // namespace Vantor::UI
