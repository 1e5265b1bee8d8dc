#pragma once

namespace engine {

// What a tween changes: it reads its start when the tween begins (after any
// delay) and applies the eased progress, 0 at the start and 1 at the end
// (beyond for curves that overshoot).
class ITweenDriver {
 public:
  virtual ~ITweenDriver() = default;
  virtual void Begin() = 0;
  virtual void Apply(float easedProgress) = 0;
  // The end value is an offset from the start rather than a place.
  virtual void SetRelative(bool /*relative*/) {}
};

}  // namespace engine
