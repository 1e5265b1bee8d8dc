#pragma once

#include "engine/core/Component.h"

namespace Vantor::UI {

// The damped chase behind SizeLerp, PositionsLerp and ImageColorLerp: a list
// of targets, one of them current; each frame the value closes a share
// (damp x dt) of the gap, and once the gap is small enough it snaps exactly
// onto the target. Aiming elsewhere mid-way redirects the running chase.
class ADampedLerp : public engine::Component {
 public:
  static constexpr float kFarAway = 999.0f;

  float Damp() const { return m_damp; }
  void SetDamp(float damp) { m_damp = damp; }
  float MinOffsetToValidate() const { return m_minOffsetToValidate; }
  void SetMinOffsetToValidate(float offset) { m_minOffsetToValidate = offset; }
  bool IsInLerp() const { return m_isInLerp; }
  int CurrentIndex() const { return m_currentIndex; }
  // The gap left, as last measured.
  float CurrentOffset() const { return m_currentOffset; }

 protected:
  explicit ADampedLerp(float minOffsetToValidate) : m_minOffsetToValidate(minOffsetToValidate) {}

  // With `instant`, stop and apply the target now; otherwise chase it.
  void Aim(int index, bool instant);
  // Stops the chase where it is.
  void StopMotion() { m_isInLerp = false; }

  virtual int TargetCount() const = 0;
  virtual void ApplyTarget(int index) = 0;
  virtual void MoveTowards(int index, float factor) = 0;
  virtual float MeasureOffset(int index) const = 0;
  // Whether the gap is measured after each step (else before it).
  virtual bool MeasuresAfterStep() const { return false; }
  virtual bool CanStartMotion() const { return true; }
  virtual void OnArrived() {}

  void Update() override;

 private:
  void Arrive();

  float m_damp = 3.0f;
  float m_minOffsetToValidate;
  float m_currentOffset = kFarAway;
  int m_currentIndex = -1;
  bool m_isInLerp = false;
};

}  // namespace Vantor::UI
