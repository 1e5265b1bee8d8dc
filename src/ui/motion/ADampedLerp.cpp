/*
 * Runs a chase towards one of several targets: Aim picks the index, Update steps and measures
 * through the subclass's hooks, and Arrive ends it.
 */
#include "ui/motion/ADampedLerp.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Vantor::UI {

void ADampedLerp::Aim(int index, bool instant) {
  if (index < 0 || index >= TargetCount()) {
    engine::Log::Warning("ADampedLerp - no target " + std::to_string(index) + " on " + Name());
    return;
  }
  if (instant) {
    // An instant aim also cancels a running chase, and OnArrived isn't called.
    m_isInLerp = false;
    m_currentIndex = index;
    m_currentOffset = 0.0f;
    ApplyTarget(index);
    return;
  }
  if (index == m_currentIndex) return;
  m_currentIndex = index;
  m_currentOffset = kFarAway;
  if (!m_isInLerp && CanStartMotion()) m_isInLerp = true;
}

void ADampedLerp::Update() {
  if (!m_isInLerp || m_currentIndex < 0 || m_currentIndex >= TargetCount()) return;
  // A long frame closes the gap, never overshoots it.
  const float factor = std::min(1.0f, m_damp * engine::Time::DeltaTime());
  // Measuring after the step lets the chase arrive in the frame that closes the gap; otherwise
  // arrival waits for the next update.
  if (MeasuresAfterStep()) {
    MoveTowards(m_currentIndex, factor);
    m_currentOffset = MeasureOffset(m_currentIndex);
    if (m_currentOffset <= m_minOffsetToValidate) Arrive();
    return;
  }
  m_currentOffset = MeasureOffset(m_currentIndex);
  if (m_currentOffset <= m_minOffsetToValidate) {
    Arrive();
    return;
  }
  MoveTowards(m_currentIndex, factor);
}

void ADampedLerp::Arrive() {
  ApplyTarget(m_currentIndex);
  // Cleared before the hook, so OnArrived can aim again and start a new chase.
  m_isInLerp = false;
  OnArrived();
}

}  // namespace Vantor::UI
