#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/render/Renderer2D.h"

namespace engine {

class Camera;

// A rectangle of an object's local plane, seen through a camera. Drawing picks
// the cheapest path that is exact: a plain blit when the quad stays
// axis-aligned on screen, a rotated blit when it only turns, triangles otherwise.
class WorldQuad {
 public:
  // Screen corners of `local` (x, y lower-left, in local units): top-left,
  // top-right, bottom-right, bottom-left of the picture.
  static std::array<Vec2, 4> Project(const Camera& camera, const Mat4& localToWorld, const Rect& local);
  static Vec2 ProjectPoint(const Camera& camera, const Rect& pixelRect, const Mat4& localToWorld, Vec2 local);
  static void Draw(Renderer2D& renderer, const Texture* texture, const Rect& src,
                   const std::array<Vec2, 4>& corners, Color tint);
  // The screen rectangle that holds all four corners.
  static Rect Bounds(const std::array<Vec2, 4>& corners);
};

}  // namespace engine
