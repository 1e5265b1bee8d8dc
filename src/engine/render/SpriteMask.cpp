/*
 * Both methods place the mask sprite's rectangle in local units around its pivot and send it
 * through the object's matrix and the camera to get screen pixels.
 */
#include "engine/render/SpriteMask.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldQuad.h"

namespace engine {

Rect SpriteMask::ScreenRect(const Camera& camera) const {
  const Vec2 size = sprite.WorldSize();
  const Rect local{-sprite.pivot.x * size.x, -sprite.pivot.y * size.y, size.x, size.y};
  return WorldQuad::Bounds(WorldQuad::Project(camera, GetTransform().LocalToWorldMatrix(), local));
}

void SpriteMask::ScreenEllipse(const Camera& camera, std::vector<Vec2>& points) const {
  points.clear();
  const Vec2 size = sprite.WorldSize();
  // An empty sprite leaves `points` empty, not holding the previous outline.
  if (size.x <= 0.0f || size.y <= 0.0f) return;
  // The pivot is the local origin, so the centre shifts away from it: a pivot of (0, 0) puts the
  // centre at half the size.
  const Vec2 centre{(0.5f - sprite.pivot.x) * size.x, (0.5f - sprite.pivot.y) * size.y};
  const Mat4 matrix = GetTransform().LocalToWorldMatrix();
  const Rect pixels = camera.PixelRect();
  for (int i = 0; i < kEllipseSegments; ++i) {
    const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kEllipseSegments;
    const Vec2 local = centre + Vec2{std::cos(angle) * size.x * 0.5f, std::sin(angle) * size.y * 0.5f};
    points.push_back(WorldQuad::ProjectPoint(camera, pixels, matrix, local));
  }
}

}  // namespace engine
