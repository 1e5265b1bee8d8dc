#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "ui/motion/MotionCurve.h"

namespace Vantor::UI {

// A breathing pulse between two scales on the game clock (a badge that calls
// for a tap). Stopped, it settles back to the first scale over a second.
class AutoScaleLoop : public engine::Component {
 public:
  static constexpr float kSettleSeconds = 1.0f;
  static constexpr float kSettleRate = 8.0f;

  // Turned off right after the component is added, it also stops the loop its
  // enabling has just started (a pulse that waits for a call stays at rest).
  void SetLoopWhenActive(bool loop);
  void SetScales(engine::Vec3 rest, engine::Vec3 peak) { m_scales = {rest, peak}; }
  void SetCurve(MotionCurve curve) { m_curve = std::move(curve); }
  void SetSpeed(float speed) { m_speed = speed; }

  void StartLoop();
  void StopLoop();
  bool IsActive() const { return m_active; }
  bool IsSettling() const { return m_settleLeft > 0.0f; }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  bool m_loopWhenActive = true;
  std::array<engine::Vec3, 2> m_scales{engine::Vec3{1, 1, 1}, engine::Vec3{1.08f, 1.08f, 1.08f}};
  MotionCurve m_curve = MotionCurve::EaseInOut(MotionCurve::Wrap::PingPong);
  float m_speed = 1.5f;
  bool m_active = false;
  // The running loop came from the enabling alone, not from StartLoop.
  bool m_loopedByEnable = false;
  float m_settleLeft = 0.0f;
};

}  // namespace Vantor::UI
