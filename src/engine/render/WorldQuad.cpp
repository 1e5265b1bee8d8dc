/*
 * Projects a rectangle of an object's local plane to the screen and picks the way to draw it.
 * Project fixes the corner order, and Draw relies on it to recover the picture's top edge (0 to 1)
 * and left edge (0 to 3), so a reordered array would turn or mirror the picture. Bounds works with
 * the corners in any order.
 */
#include "engine/render/WorldQuad.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"

namespace engine {

namespace {

constexpr float kEpsilon = 0.01f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

Vec2 WorldQuad::ProjectPoint(const Camera& camera, const Rect& pixelRect, const Mat4& localToWorld,
                             Vec2 local) {
  const Vec4 world = localToWorld * Vec4(local.x, local.y, 0.0f, 1.0f);
  const Vec3 screen = camera.ViewToScreen(camera.WorldToViewPoint(Vec3(world)), pixelRect);
  return {screen.x, screen.y};
}

std::array<Vec2, 4> WorldQuad::Project(const Camera& camera, const Mat4& localToWorld, const Rect& local) {
  const Rect pixels = camera.PixelRect();
  const float left = local.x, right = local.x + local.width;
  const float bottom = local.y, top = local.y + local.height;
  return {ProjectPoint(camera, pixels, localToWorld, {left, top}),
          ProjectPoint(camera, pixels, localToWorld, {right, top}),
          ProjectPoint(camera, pixels, localToWorld, {right, bottom}),
          ProjectPoint(camera, pixels, localToWorld, {left, bottom})};
}

Rect WorldQuad::Bounds(const std::array<Vec2, 4>& corners) {
  Vec2 low = corners[0], high = corners[0];
  for (const Vec2& corner : corners) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void WorldQuad::Draw(Renderer2D& renderer, const Texture* texture, const Rect& src,
                     const std::array<Vec2, 4>& c, Color tint) {
  const Vec2 across = c[1] - c[0];
  const Vec2 down = c[3] - c[0];
  if (texture == nullptr) {
    renderer.DrawQuad(nullptr, src, c, tint);
    return;
  }
  const bool axisAligned = std::abs(across.y) < kEpsilon && std::abs(down.x) < kEpsilon;
  if (axisAligned) {
    Flip flip = Flip::None;
    // A negative edge means the picture is mirrored on that axis. Corners at x = 100 and 60 give
    // across.x = -40, so dst starts at 60, is 40 wide and is flipped.
    if (across.x < 0) flip = flip | Flip::Horizontal;
    if (down.y < 0) flip = flip | Flip::Vertical;
    const Rect dst{std::min(c[0].x, c[1].x), std::min(c[0].y, c[3].y), std::abs(across.x), std::abs(down.y)};
    renderer.DrawTexture(*texture, src, dst, tint, flip);
    return;
  }
  const float width = glm::length(across);
  const float height = glm::length(down);
  // The dot product is width * height * cosine, so scaling the tolerance by both lengths tests the
  // angle whatever the size.
  const bool rectangle = std::abs(glm::dot(across, down)) < kEpsilon * width * height + kEpsilon;
  // With y down, an unmirrored quad has a positive cross product: (1, 0) and (0, 1) give 1.
  const bool mirrored = Cross(across, down) < 0;
  if (rectangle && !mirrored) {
    // DrawTexture turns about the centre of dst when no centre is passed, so the unrotated
    // rectangle is laid around the quad's middle.
    const Vec2 center = (c[0] + c[2]) * 0.5f;
    const Rect dst{center.x - width * 0.5f, center.y - height * 0.5f, width, height};
    const float degrees = glm::degrees(std::atan2(across.y, across.x));
    renderer.DrawTexture(*texture, src, dst, tint, Flip::None, degrees);
    return;
  }
  renderer.DrawQuad(texture, src, c, tint);
}

}  // namespace engine
