#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationKeyframe.h"
#include "engine/animation/AnimationProperty.h"

namespace engine {

// The keys of one property on one object: the animator's own, or a descendant
// reached by a path of names ("Lid/Handle").
class AnimationTrack {
 public:
  AnimationTrack(std::string path, AnimationProperty property)
      : m_path(std::move(path)), m_property(property) {}

  const std::string& Path() const { return m_path; }
  AnimationProperty Property() const { return m_property; }
  const std::vector<AnimationKeyframe>& Keys() const { return m_keys; }
  float EndTime() const { return m_keys.empty() ? 0.0f : m_keys.back().time; }

  // Keys stay in time order; a key at the time of another replaces it.
  AnimationTrack& AddKey(float time, const Vec4& value, Ease ease = Ease::Linear);

  // Before the first key: the first value; after the last: the last. The
  // active property steps; the others blend between keys.
  Vec4 Sample(float time) const;

 private:
  std::string m_path;
  AnimationProperty m_property;
  std::vector<AnimationKeyframe> m_keys;
};

}  // namespace engine
