/*
 * Keeps a track's keys sorted by time, with no two at the same time, and blends the two keys
 * around a requested time; Sample's searches rely on that order.
 */
#include "engine/animation/AnimationTrack.h"

#include <algorithm>

#include "engine/tween/Easing.h"

namespace engine {

AnimationTrack& AnimationTrack::AddKey(float time, const Vec4& value, Ease ease) {
  const auto at = std::lower_bound(m_keys.begin(), m_keys.end(), time,
                                   [](const AnimationKeyframe& key, float t) { return key.time < t; });
  if (at != m_keys.end() && at->time == time) {
    *at = {time, value, ease};
  } else {
    m_keys.insert(at, {time, value, ease});
  }
  return *this;
}

Vec4 AnimationTrack::Sample(float time) const {
  if (m_keys.empty()) return Vec4(0.0f);
  if (time <= m_keys.front().time) return m_keys.front().value;
  if (time >= m_keys.back().time) return m_keys.back().value;
  const auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                                     [](float t, const AnimationKeyframe& key) { return t < key.time; });
  const AnimationKeyframe& to = *next;
  const AnimationKeyframe& from = *(next - 1);
  if (m_property == AnimationProperty::Active) return from.value;
  // The later key's ease applies: keys at 1 and 3 sampled at 1.5 give 0.25 before easing. The
  // early returns above leave a key on both sides, with distinct times, so the divisor is above 0.
  const float t = Easing::Evaluate(to.ease, (time - from.time) / (to.time - from.time));
  return from.value + (to.value - from.value) * t;
}

}  // namespace engine
