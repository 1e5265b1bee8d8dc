#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {

class Camera;

// The outline a mask lets its sprites show through.
enum class MaskShape {
  // The mask sprite's rectangle (its screen bounds when the mask is turned).
  Rectangle,
  // The ellipse inscribed in that rectangle, turned and scaled with the mask:
  // a lens, a porthole, a spotlight.
  Ellipse,
};

// Limits the sprites that opt in (SpriteRenderer::maskInteraction) to the
// screen area this mask's sprite covers.
class SpriteMask : public Component {
 public:
  // Points of the ellipse outline on screen: fine enough that a lens 500
  // pixels across shows no corners.
  static constexpr int kEllipseSegments = 64;

  Sprite sprite;
  MaskShape shape = MaskShape::Rectangle;

  // The screen rectangle covered (its bounds when the mask is rotated).
  Rect ScreenRect(const Camera& camera) const;
  // The ellipse's outline on screen, a convex polygon (clockwise on screen),
  // into `points` (cleared first).
  void ScreenEllipse(const Camera& camera, std::vector<Vec2>& points) const;
};

}  // namespace engine
