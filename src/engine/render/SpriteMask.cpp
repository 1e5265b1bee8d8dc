/*
 * Projects the mask sprite's rectangle, offset by its pivot, through the camera and returns the
 * upright box around its four screen corners.
 */
#include "engine/render/SpriteMask.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/WorldQuad.h"

namespace engine {

Rect SpriteMask::ScreenRect(const Camera& camera) const {
  const Vec2 size = sprite.WorldSize();
  const Rect local{-sprite.pivot.x * size.x, -sprite.pivot.y * size.y, size.x, size.y};
  return WorldQuad::Bounds(WorldQuad::Project(camera, GetTransform().LocalToWorldMatrix(), local));
}

}  // namespace engine
