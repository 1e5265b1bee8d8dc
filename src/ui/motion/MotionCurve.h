#pragma once

#include <vector>

#include "engine/tween/Ease.h"

namespace Vantor::UI {

// A designer's curve from time to value: keys joined by an easing each, and
// what happens past the last key (hold it, start again, or swing back), so the
// looping animations can run on the game clock alone.
class MotionCurve {
 public:
  enum class Wrap { Clamp, Loop, PingPong };

  struct Key {
    float time = 0.0f;
    float value = 0.0f;
    // The easing from this key to the next.
    engine::Ease ease = engine::Ease::Linear;
  };

  MotionCurve() = default;
  // Keys are sorted by time.
  explicit MotionCurve(std::vector<Key> keys, Wrap wrap = Wrap::Clamp);

  // 0 to 1 over one second, eased in and out.
  static MotionCurve EaseInOut(Wrap wrap = Wrap::Clamp);
  static MotionCurve Linear(float from, float to, Wrap wrap = Wrap::Clamp);

  // 0 with no key; the only value with one.
  float Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return m_keys; }
  Wrap GetWrap() const { return m_wrap; }

 private:
  float WrapTime(float time) const;

  std::vector<Key> m_keys;
  Wrap m_wrap = Wrap::Clamp;
};

}  // namespace Vantor::UI
