/*
 * Holds the target in degrees and, from Begin on, both ends of the turn as quaternions and as
 * Euler angles, so Apply can use whichever its mode needs.
 */
#pragma once

#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/ITweenDriver.h"
#include "engine/tween/RotateMode.h"

namespace engine {

// Tweens a rotation to Euler angles in degrees (x, then y, then z).
class RotationDriver : public ITweenDriver {
 public:
  using Getter = std::function<Quat()>;
  using Setter = std::function<void(const Quat&)>;

  RotationDriver(Getter getter, Setter setter, Vec3 toEulerDegrees, RotateMode mode)
      : m_getter(std::move(getter)), m_setter(std::move(setter)), m_to(toEulerDegrees), m_mode(mode) {}

  void Begin() override;
  void Apply(float t) override;
  void SetRelative(bool relative) override { m_relative = relative; }

 private:
  Getter m_getter;
  Setter m_setter;
  Vec3 m_to;
  RotateMode m_mode;
  // Begin reads this to work out the end, so a change after that has no effect.
  bool m_relative = false;
  Quat m_fromQuat{1, 0, 0, 0};
  Quat m_toQuat{1, 0, 0, 0};
  Vec3 m_fromEuler{0.0f};
  Vec3 m_toEuler{0.0f};
};

}  // namespace engine
