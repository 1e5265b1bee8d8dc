#pragma once

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"

namespace engine {

// A state of an animator controller: the clip it plays and how fast.
struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1.0f;
};

}  // namespace engine
