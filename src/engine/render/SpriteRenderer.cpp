#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldQuad.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Flips are a mirrored local plane: the picture keeps its pivot.
Mat4 Mirrored(Mat4 matrix, bool flipX, bool flipY) {
  return glm::scale(matrix, Vec3(flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f, 1.0f));
}

// The point where a ray from the centre of the unit square (0..1) at `angle`
// (radians, 0 pointing right, counter-clockwise) leaves the square.
Vec2 SquareEdge(float angle) {
  const Vec2 direction{std::cos(angle), std::sin(angle)};
  const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
  return Vec2{0.5f, 0.5f} + direction * reach;
}

}  // namespace

Rect SpriteRenderer::LocalBounds() const {
  const Vec2 size = sprite.WorldSize();
  return {-sprite.pivot.x * size.x, -sprite.pivot.y * size.y, size.x, size.y};
}

const SpriteMask* SpriteRenderer::ActiveMask() const {
  if (maskInteraction == MaskInteraction::None) return nullptr;
  if (const SpriteMask* chosen = mask.Get()) return chosen->IsActiveAndEnabled() ? chosen : nullptr;
  const SpriteMask* found = GetComponentInParent<SpriteMask>();
  return found != nullptr && found->IsActiveAndEnabled() ? found : nullptr;
}

bool SpriteRenderer::FacesAway(const Camera& camera, const Mat4& matrix) const {
  // The picture's face looks along the object's -z; seen from behind (or edge
  // on) it is not drawn.
  const Vec3 facing = -Vec3(matrix[2]);
  const Transform& eye = camera.GetTransform();
  const Vec3 toEye = camera.orthographic ? -eye.Forward() : eye.Position() - Vec3(matrix[3]);
  return glm::dot(facing, toEye) <= 0.0f;
}

void SpriteRenderer::Render(const RenderContext& context) {
  if (!sprite.texture || context.camera == nullptr) return;
  const Color tint = MaterialTint(color);
  if (tint.a <= 0.0f || (fillMethod != FillMethod::None && fillAmount <= 0.0f)) return;
  const Camera& camera = *context.camera;
  const Mat4 matrix = Mirrored(GetTransform().LocalToWorldMatrix(), flipX, flipY);
  if (!twoSided && FacesAway(camera, GetTransform().LocalToWorldMatrix())) return;
  const bool masked = maskInteraction != MaskInteraction::None;
  const SpriteMask* activeMask = ActiveMask();
  // Asked to show only inside a mask that is not there: nothing is inside.
  if (masked && activeMask == nullptr) return;
  if (activeMask != nullptr) context.renderer.PushClip(activeMask->ScreenRect(camera));
  if (fillMethod == FillMethod::None || fillAmount >= 1.0f) {
    WorldQuad::Draw(context.renderer, sprite.texture.get(), sprite.PixelRect(),
                    WorldQuad::Project(camera, matrix, LocalBounds()), tint);
  } else if (fillMethod == FillMethod::Radial360) {
    RenderRadialFill(context.renderer, camera, matrix, tint);
  } else {
    RenderLinearFill(context.renderer, camera, matrix, tint);
  }
  if (activeMask != nullptr) context.renderer.PopClip();
}

void SpriteRenderer::RenderLinearFill(Renderer2D& renderer, const Camera& camera, const Mat4& matrix,
                                      Color tint) const {
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  Rect local = LocalBounds();
  Rect src = sprite.PixelRect();
  if (fillMethod == FillMethod::Horizontal) {
    const float cut = local.width * amount;
    const float srcCut = src.width * amount;
    if (fillOrigin == 1) {
      local.x += local.width - cut;
      src.x += src.width - srcCut;
    }
    local.width = cut;
    src.width = srcCut;
  } else {
    // Local y grows upwards, texture rows downwards.
    const float cut = local.height * amount;
    const float srcCut = src.height * amount;
    if (fillOrigin == 1) {
      local.y += local.height - cut;
    } else {
      src.y += src.height - srcCut;
    }
    local.height = cut;
    src.height = srcCut;
  }
  WorldQuad::Draw(renderer, sprite.texture.get(), src, WorldQuad::Project(camera, matrix, local), tint);
}

void SpriteRenderer::RenderRadialFill(Renderer2D& renderer, const Camera& camera, const Mat4& matrix,
                                      Color tint) const {
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  static constexpr float kOriginAngles[4] = {-kPi / 2, 0.0f, kPi / 2, kPi};
  const float start = kOriginAngles[std::clamp(fillOrigin, 0, 3)];
  const float direction = fillClockwise ? -1.0f : 1.0f;
  const float sweep = 2 * kPi * amount;
  const Rect local = LocalBounds();
  const Rect src = sprite.PixelRect();
  const Rect pixels = camera.PixelRect();
  const float texWidth = static_cast<float>(sprite.texture->Width());
  const float texHeight = static_cast<float>(sprite.texture->Height());
  auto vertexAt = [&](Vec2 unit) {
    const Vec2 point{local.x + unit.x * local.width, local.y + unit.y * local.height};
    const Vec2 uv{(src.x + unit.x * src.width) / texWidth,
                  (src.y + (1.0f - unit.y) * src.height) / texHeight};
    return Vertex2D{WorldQuad::ProjectPoint(camera, pixels, matrix, point), tint, uv};
  };
  // A fan from the centre through where the sweep starts, every corner it has passed and
  // where it ends: the sides between corners are straight, so nothing is cut off.
  std::vector<float> offsets{0.0f};
  for (const float corner : {kPi / 4, 3 * kPi / 4, -3 * kPi / 4, -kPi / 4}) {
    const float offset = std::fmod((corner - start) * direction + 4 * kPi, 2 * kPi);
    if (offset > 0.0f && offset < sweep) offsets.push_back(offset);
  }
  offsets.push_back(sweep);
  std::sort(offsets.begin(), offsets.end());
  std::vector<Vertex2D> vertices{vertexAt({0.5f, 0.5f})};
  for (const float offset : offsets) vertices.push_back(vertexAt(SquareEdge(start + direction * offset)));
  std::vector<int> indices;
  for (int i = 1; i < static_cast<int>(vertices.size()) - 1; ++i) {
    indices.insert(indices.end(), {0, i, i + 1});
  }
  renderer.DrawGeometry(sprite.texture.get(), vertices, indices);
}

}  // namespace engine
