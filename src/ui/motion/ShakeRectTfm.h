#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"
#include "ui/motion/MotionCurve.h"

namespace engine::ui {
class RectTransform;
}

namespace Vantor::UI {

// Shakes an element sideways and brings it back where it stood: the "no" of
// a wrong answer or a locked card.
class ShakeRectTfm : public engine::Component {
 public:
  // Own element when none is set; its position now is where shakes return to.
  void SetRect(engine::ui::RectTransform* rect);
  void SetCurve(MotionCurve curve) { m_shakeXCurve = std::move(curve); }
  void SetForce(float force) { m_force = force; }
  void SetSpeed(float speed) { m_speed = speed; }

  // Only while active; a shake during a shake starts it over.
  void Shake();
  bool IsShaking() const { return m_tween.IsActive(); }
  engine::Vec2 StartLocalPos() const { return m_startLocalPos; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::ui::RectTransform* Rect() const;
  void Apply(float t);

  engine::Handle<engine::ui::RectTransform> m_rect;
  MotionCurve m_shakeXCurve{
      {{0.0f, 0.0f}, {0.15f, 1.0f}, {0.35f, -1.0f}, {0.55f, 0.6f}, {0.75f, -0.3f}, {1.0f, 0.0f}}};
  float m_force = 30.0f;
  float m_speed = 2.5f;
  float m_t = 0.0f;
  engine::Vec2 m_newPos{0, 0};
  engine::Vec2 m_startLocalPos{0, 0};
  engine::TweenHandle m_tween;
};

}  // namespace Vantor::UI
