#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

class Camera;

// Limits the sprites that opt in (SpriteRenderer::maskInteraction) to the
// screen area this mask's sprite covers. The area is the sprite's rectangle as
// seen on screen, since clipping is rectangular.
class SpriteMask : public Component {
 public:
  Sprite sprite;

  // The screen rectangle covered (its bounds when the mask is rotated).
  Rect ScreenRect(const Camera& camera) const;
};

}  // namespace engine
