/*
 * Builds clips from tracks and events, keeps the events sorted by time, and works out the length
 * when none is set.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

// A length of zero or less counts as unset. With the last key at 2.0 and an event at 2.5 the
// result is 2.5; an empty clip gives 0.
float AnimationClip::Length() const {
  if (m_length > 0.0f) return m_length;
  float end = 0.0f;
  for (const auto& track : m_tracks) end = std::max(end, track.EndTime());
  for (const auto& event : m_events) end = std::max(end, event.time);
  return end;
}

AnimationTrack& AnimationClip::AddTrack(std::string path, AnimationProperty property) {
  return m_tracks.emplace_back(std::move(path), property);
}

AnimationClip& AnimationClip::AddEvent(float time, std::string name, std::string stringParameter) {
  AnimationEvent event;
  event.time = time;
  event.name = std::move(name);
  event.stringParameter = std::move(stringParameter);
  return AddEvent(std::move(event));
}

AnimationClip& AnimationClip::AddEvent(AnimationEvent event) {
  // upper_bound places an event after those with the same time, so ties keep the order they were
  // added in.
  const auto at = std::upper_bound(m_events.begin(), m_events.end(), event.time,
                                   [](float t, const AnimationEvent& e) { return t < e.time; });
  m_events.insert(at, std::move(event));
  return *this;
}

}  // namespace engine
