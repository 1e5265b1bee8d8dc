#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationEvent.h"
#include "engine/animation/AnimationTrack.h"

namespace engine {

// Keyframe tracks and events over a stretch of time, loaded from content
// (AnimationLoader) or built in code.
class AnimationClip {
 public:
  explicit AnimationClip(std::string name = "", bool loop = false) : m_name(std::move(name)), m_loop(loop) {}

  const std::string& Name() const { return m_name; }
  bool Loop() const { return m_loop; }
  void SetLoop(bool loop) { m_loop = loop; }
  // The given length, or else the time of the last key or event.
  float Length() const;
  void SetLength(float seconds) { m_length = seconds; }

  // The reference stays valid until the next AddTrack.
  AnimationTrack& AddTrack(std::string path, AnimationProperty property);
  AnimationClip& AddEvent(AnimationEvent event);
  AnimationClip& AddEvent(float time, std::string name, std::string stringParameter = "");

  const std::vector<AnimationTrack>& Tracks() const { return m_tracks; }
  // In time order.
  const std::vector<AnimationEvent>& Events() const { return m_events; }

 private:
  std::string m_name;
  bool m_loop;
  float m_length = 0.0f;
  std::vector<AnimationTrack> m_tracks;
  std::vector<AnimationEvent> m_events;
};

}  // namespace engine
