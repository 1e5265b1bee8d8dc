#pragma once

#include "engine/core/Math.h"

namespace engine {

// How a picture file becomes a sprite.
struct SpriteSettings {
  // In the picture's own pixels (an SVG's declared size); rasterising larger
  // scales this too, so the sprite keeps its world size.
  float pixelsPerUnit = 100.0f;
  Vec2 pivot{0.5f, 0.5f};
  // Raster size in pixels for SVG; 0 means the declared size times the
  // manager's raster scale. One side 0 keeps the aspect ratio.
  int width = 0;
  int height = 0;
  // The picture in shades of grey (a culprit behind bars, a locked card).
  bool greyscale = false;
};

}  // namespace engine
