#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// A picture as the scene uses it: a region of a texture with its world scale
// (pixels per unit) and the point it is placed and rotated by (pivot, 0..1
// from the lower-left corner).
struct Sprite {
  std::shared_ptr<Texture> texture;
  // Region of the texture in pixels, top-left origin; an empty rect means the whole texture.
  Rect rect;
  float pixelsPerUnit = 100.0f;
  Vec2 pivot{0.5f, 0.5f};
  std::string name;

  Rect PixelRect() const {
    if (rect.width > 0 && rect.height > 0) return rect;
    if (!texture) return {};
    return {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
  }
  // Size in world units.
  Vec2 WorldSize() const {
    const Rect r = PixelRect();
    return {r.width / pixelsPerUnit, r.height / pixelsPerUnit};
  }
};

}  // namespace engine
