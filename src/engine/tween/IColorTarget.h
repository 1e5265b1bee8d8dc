#pragma once

#include "engine/core/Math.h"

namespace engine {

// Anything with a colour that tweens and animation clips may change: sprites,
// UI images, texts. Components that implement it are also bound to tweens as
// their target, so the tweens end when the component is destroyed.
class IColorTarget {
 public:
  virtual ~IColorTarget() = default;
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color color) = 0;
};

}  // namespace engine
