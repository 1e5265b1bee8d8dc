/*
 * Drives the object's scale in one of two states: a running loop samples the curve, and a stopped
 * one eases back to the first scale until its settle time runs out.
 */
#include "ui/motion/AutoScaleLoop.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Vantor::UI {

void AutoScaleLoop::OnEnable() {
  m_settleLeft = 0.0f;
  GetTransform().SetLocalScale(m_scales[0]);
  if (m_active) return;
  if (!m_loopWhenActive) return;
  StartLoop();
  // Set after StartLoop, which clears it; SetLoopWhenActive(false) cancels only a loop carrying
  // this mark.
  m_loopFromActivation = true;
}

void AutoScaleLoop::SetLoopWhenActive(bool loop) {
  m_loopWhenActive = loop;
  if (loop || !m_loopFromActivation) return;
  m_loopFromActivation = false;
  m_active = false;
  m_settleLeft = 0.0f;
  GetTransform().SetLocalScale(m_scales[0]);
}

void AutoScaleLoop::StartLoop() {
  m_active = true;
  m_loopFromActivation = false;
  m_settleLeft = 0.0f;
}

void AutoScaleLoop::StopLoop() {
  if (!m_active) return;
  m_active = false;
  m_settleLeft = kSettleSeconds;
}

void AutoScaleLoop::Update() {
  if (m_active) {
    // Time is not counted from the loop's start, so a pulse can begin mid-curve.
    const float t = m_curve.Evaluate(static_cast<float>(engine::Time::GameTime()) * m_speed);
    GetTransform().SetLocalScale(m_scales[0] + (m_scales[1] - m_scales[0]) * t);
    return;
  }
  if (m_settleLeft <= 0.0f) return;
  const float dt = engine::Time::DeltaTime();
  m_settleLeft -= dt;
  if (m_settleLeft <= 0.0f) {
    m_settleLeft = 0.0f;
    GetTransform().SetLocalScale(m_scales[0]);
    return;
  }
  const engine::Vec3 scale = GetTransform().LocalScale();
  // At dt 0.02 this closes 16% of the gap; the cap keeps frames over 0.125 s from overshooting.
  GetTransform().SetLocalScale(scale + (m_scales[0] - scale) * std::min(1.0f, kSettleRate * dt));
}

}  // namespace Vantor::UI
