#pragma once

#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/ITweenDriver.h"

namespace engine {

// A punch: the value is knocked by `punch`, swings back and forth `vibrato`
// times with a shrinking amplitude and settles where it started. `elasticity`
// (0..1) is how far each swing goes past the start, as a share of the knock.
class PunchDriver : public ITweenDriver {
 public:
  using Getter = std::function<Vec3()>;
  using Setter = std::function<void(const Vec3&)>;

  PunchDriver(Getter getter, Setter setter, Vec3 punch, int vibrato, float elasticity);

  void Begin() override { m_from = m_getter(); }
  void Apply(float t) override { m_setter(m_from + m_punch * Offset(t)); }

  // The share of the punch at progress t: 0 at both ends.
  float Offset(float t) const;

 private:
  Getter m_getter;
  Setter m_setter;
  Vec3 m_punch;
  int m_vibrato;
  float m_elasticity;
  Vec3 m_from{0.0f};
};

}  // namespace engine
