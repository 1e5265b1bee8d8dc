#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

// One key of a track. The value is packed in a Vec4: x, y, z for position,
// scale and rotation; r, g, b, a for colour; x alone for alpha and active
// (on when 0.5 or more). `ease` shapes the way into this key from the one
// before, as a tween to this value would.
struct AnimationKeyframe {
  float time = 0.0f;
  Vec4 value{0.0f};
  Ease ease = Ease::Linear;
};

}  // namespace engine
