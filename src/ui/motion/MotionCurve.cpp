/*
 * Turns a time into a value by easing between sorted keys. Evaluate folds the time into the key
 * range through WrapTime, unless the curve clamps, then blends the two surrounding keys with the
 * earlier one's easing.
 */
#include "ui/motion/MotionCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/Easing.h"

namespace Vantor::UI {

MotionCurve::MotionCurve(std::vector<Key> keys, Wrap wrap) : m_keys(std::move(keys)), m_wrap(wrap) {
  std::stable_sort(m_keys.begin(), m_keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

MotionCurve MotionCurve::EaseInOut(Wrap wrap) {
  return MotionCurve({{0.0f, 0.0f, engine::Ease::InOutSine}, {1.0f, 1.0f}}, wrap);
}

MotionCurve MotionCurve::Linear(float from, float to, Wrap wrap) {
  return MotionCurve({{0.0f, from}, {1.0f, to}}, wrap);
}

float MotionCurve::WrapTime(float time) const {
  const float start = m_keys.front().time;
  const float length = m_keys.back().time - start;
  if (length <= 0.0f || m_wrap == Wrap::Clamp) return time;
  const float local = time - start;
  // Floor also folds negative times forward: on keys from 0 to 1, -0.25 becomes 0.75.
  if (m_wrap == Wrap::Loop) return start + (local - length * std::floor(local / length));
  const float period = 2.0f * length;
  const float inPeriod = local - period * std::floor(local / period);
  // The second half of the period runs backwards: on keys from 0 to 1, 1.25 becomes 0.75.
  return start + (inPeriod <= length ? inPeriod : period - inPeriod);
}

float MotionCurve::Evaluate(float time) const {
  if (m_keys.empty()) return 0.0f;
  const float t = WrapTime(time);
  if (t <= m_keys.front().time) return m_keys.front().value;
  if (t >= m_keys.back().time) return m_keys.back().value;
  // The returns above leave t strictly between the end keys, so next is neither begin() nor end().
  auto next =
      std::upper_bound(m_keys.begin(), m_keys.end(), t, [](float x, const Key& k) { return x < k.time; });
  const Key& b = *next;
  const Key& a = *std::prev(next);
  const float span = b.time - a.time;
  const float share = span > 0.0f ? (t - a.time) / span : 1.0f;
  return a.value + (b.value - a.value) * engine::Easing::Evaluate(a.ease, share);
}

}  // namespace Vantor::UI
