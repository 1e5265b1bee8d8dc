/*
 * Draws a sprite by projecting its local rectangle to the screen, after settling which fill
 * applies and which mask limits it. Render stores the chosen fill in m_method, m_amount and
 * m_origin, and the helpers read those instead of the public fields, so they depend on Render
 * having run first in the same call. Unmasked and rectangle-masked sprites go straight to a quad,
 * a cut quad or a radial fan. An ellipse mask instead needs the triangles built in the shared
 * vertex buffers, so that they can be clipped to the outline before drawing.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <array>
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
  // The scale applies to local points before `matrix` does, so mirroring happens about the pivot
  // at the local origin. Fills are cut in the same local plane and are mirrored too: with flipX, a
  // fill from the left grows from the other side.
  return glm::scale(matrix, Vec3(flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f, 1.0f));
}

// The point where a ray from the centre of the unit square (0..1) at `angle`
// (radians, 0 pointing right, counter-clockwise) leaves the square.
Vec2 SquareEdge(float angle) {
  const Vec2 direction{std::cos(angle), std::sin(angle)};
  // Dividing by the larger component stretches the direction until it meets the nearest side. At
  // 45 degrees both components are about 0.707, so reach is about 0.707 and the result is the
  // corner (1, 1).
  const float reach = 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
  return Vec2{0.5f, 0.5f} + direction * reach;
}

}  // namespace

Rect SpriteRenderer::LocalBounds() const {
  // A 200 x 100 pixel sprite at 100 pixels per unit with a centred pivot gives {-1, -0.5, 2, 1}.
  const Vec2 size = sprite.WorldSize();
  return {-sprite.pivot.x * size.x, -sprite.pivot.y * size.y, size.x, size.y};
}

const SpriteMask* SpriteRenderer::ActiveMask() const {
  if (maskInteraction == MaskInteraction::None) return nullptr;
  // A mask set explicitly is final: when it is inactive the result is null, and the parents are
  // not searched for a substitute.
  if (const SpriteMask* chosen = mask.Get()) return chosen->IsActiveAndEnabled() ? chosen : nullptr;
  const SpriteMask* found = GetComponentInParent<SpriteMask>();
  return found != nullptr && found->IsActiveAndEnabled() ? found : nullptr;
}

bool SpriteRenderer::FacesAway(const Camera& camera, const Mat4& matrix) const {
  // The picture's face looks along the object's -z; seen from behind (or edge
  // on) it is not drawn.
  const Vec3 facing = -Vec3(matrix[2]);
  const Transform& eye = camera.GetTransform();
  // Orthographic view rays are parallel, so the direction to the eye is the same wherever the
  // object stands. In perspective it depends on the position, taken here at the object's origin.
  const Vec3 toEye = camera.orthographic ? -eye.Forward() : eye.Position() - Vec3(matrix[3]);
  return glm::dot(facing, toEye) <= 0.0f;
}

void SpriteRenderer::Render(const RenderContext& context) {
  if (!sprite.texture || context.camera == nullptr) return;
  const Color tint = MaterialTint(color);
  // A liquid height on the material fills from the bottom, whatever fill the renderer has.
  const bool liquid = material != nullptr && material->HasFloat(Material::kLiquidHeight);
  // A liquid height replaces method, amount and origin together; origin 0 is the bottom for a
  // vertical fill.
  m_method = liquid ? FillMethod::Vertical : fillMethod;
  m_amount = liquid ? material->GetFloat(Material::kLiquidHeight) : fillAmount;
  m_origin = liquid ? 0 : fillOrigin;
  if (tint.a <= 0.0f || (m_method != FillMethod::None && m_amount <= 0.0f)) return;
  const Camera& camera = *context.camera;
  const Mat4 matrix = Mirrored(GetTransform().LocalToWorldMatrix(), flipX, flipY);
  if (!twoSided && FacesAway(camera, GetTransform().LocalToWorldMatrix())) return;
  const bool masked = maskInteraction != MaskInteraction::None;
  const SpriteMask* activeMask = ActiveMask();
  // Asked to show only inside a mask that is not there: nothing is inside.
  if (masked && activeMask == nullptr) return;
  // For an ellipse this clips to its bounding rectangle, and the triangles are cut to the exact
  // outline afterwards. The push must be matched by the pop at the end, so no branch in between
  // may return early.
  if (activeMask != nullptr) context.renderer.PushClip(activeMask->ScreenRect(camera));
  // Tested before the fill methods because BuildGeometry applies whichever fill is in force
  // itself.
  if (activeMask != nullptr && activeMask->shape == MaskShape::Ellipse) {
    RenderThroughEllipse(context.renderer, camera, matrix, tint, *activeMask);
  } else if (m_method == FillMethod::None || m_amount >= 1.0f) {
    WorldQuad::Draw(context.renderer, sprite.texture.get(), sprite.PixelRect(),
                    WorldQuad::Project(camera, matrix, LocalBounds()), tint);
  } else if (m_method == FillMethod::Radial360) {
    RenderRadialFill(context.renderer, camera, matrix, tint);
  } else {
    RenderLinearFill(context.renderer, camera, matrix, tint);
  }
  if (activeMask != nullptr) context.renderer.PopClip();
}

void SpriteRenderer::RenderThroughEllipse(Renderer2D& renderer, const Camera& camera, const Mat4& matrix,
                                          Color tint, const SpriteMask& mask) {
  mask.ScreenEllipse(camera, m_outline);
  BuildGeometry(camera, matrix, tint);
  m_clipped.clear();
  // The clipped result is drawn without indices, as a plain list with three vertices per triangle.
  // It stays empty when the picture and the outline do not overlap.
  m_clip.Clip(m_vertices, m_indices, m_outline, m_clipped);
  if (!m_clipped.empty()) renderer.DrawGeometry(sprite.texture.get(), m_clipped);
}

void SpriteRenderer::BuildGeometry(const Camera& camera, const Mat4& matrix, Color tint) {
  m_vertices.clear();
  m_indices.clear();
  // A full radial fill takes the plain quad path below, which needs only two triangles.
  if (m_method == FillMethod::Radial360 && m_amount < 1.0f) {
    BuildRadialFan(camera, matrix, tint);
    return;
  }
  Rect local = LocalBounds();
  Rect src = sprite.PixelRect();
  if (m_method != FillMethod::None && m_amount < 1.0f) LinearCut(local, src);
  BuildQuad(camera, matrix, tint, local, src);
}

void SpriteRenderer::BuildQuad(const Camera& camera, const Mat4& matrix, Color tint, const Rect& local,
                               const Rect& src) {
  const std::array<Vec2, 4> corners = WorldQuad::Project(camera, matrix, local);
  const float texWidth = static_cast<float>(sprite.texture->Width());
  const float texHeight = static_cast<float>(sprite.texture->Height());
  // Pixels become 0..1 coordinates: in a texture 256 wide, a region at x 64 with width 128 spans u
  // 0.25 to 0.75.
  const float u0 = src.x / texWidth, u1 = (src.x + src.width) / texWidth;
  const float v0 = src.y / texHeight, v1 = (src.y + src.height) / texHeight;
  m_vertices.push_back({corners[0], tint, {u0, v0}});
  m_vertices.push_back({corners[1], tint, {u1, v0}});
  m_vertices.push_back({corners[2], tint, {u1, v1}});
  m_vertices.push_back({corners[3], tint, {u0, v1}});
  // These indices count from zero, so m_vertices must be empty on entry; BuildGeometry clears it.
  m_indices.insert(m_indices.end(), {0, 1, 2, 0, 2, 3});
}

void SpriteRenderer::LinearCut(Rect& local, Rect& src) const {
  // The same share is cut from the local rectangle and the texture region, so the visible part is
  // cropped and not squeezed.
  const float amount = std::clamp(m_amount, 0.0f, 1.0f);
  if (m_method == FillMethod::Horizontal) {
    const float cut = local.width * amount;
    const float srcCut = src.width * amount;
    // Filling from the right moves the left edges, which must happen while the widths are still
    // the full ones. With width 2, 200 texture pixels and amount 0.25, local.x moves by 1.5 and
    // src.x by 150, leaving 0.5 units and 50 pixels.
    if (m_origin == 1) {
      local.x += local.width - cut;
      src.x += src.width - srcCut;
    }
    local.width = cut;
    src.width = srcCut;
    return;
  }
  // Local y grows upwards, texture rows downwards.
  const float cut = local.height * amount;
  const float srcCut = src.height * amount;
  if (m_origin == 1) {
    local.y += local.height - cut;
  } else {
    // A fill from the bottom keeps local.y but skips the upper texture rows: at amount 0.3 of 100
    // rows, src.y moves down 70 and 30 rows remain.
    src.y += src.height - srcCut;
  }
  local.height = cut;
  src.height = srcCut;
}

void SpriteRenderer::RenderLinearFill(Renderer2D& renderer, const Camera& camera, const Mat4& matrix,
                                      Color tint) const {
  Rect local = LocalBounds();
  Rect src = sprite.PixelRect();
  LinearCut(local, src);
  WorldQuad::Draw(renderer, sprite.texture.get(), src, WorldQuad::Project(camera, matrix, local), tint);
}

void SpriteRenderer::RenderRadialFill(Renderer2D& renderer, const Camera& camera, const Mat4& matrix,
                                      Color tint) {
  m_vertices.clear();
  m_indices.clear();
  BuildRadialFan(camera, matrix, tint);
  renderer.DrawGeometry(sprite.texture.get(), m_vertices, m_indices);
}

void SpriteRenderer::BuildRadialFan(const Camera& camera, const Mat4& matrix, Color tint) {
  const float amount = std::clamp(m_amount, 0.0f, 1.0f);
  static constexpr float kOriginAngles[4] = {-kPi / 2, 0.0f, kPi / 2, kPi};
  // Clamping keeps an out-of-range origin inside the table, whose order is bottom, right, top,
  // left.
  const float start = kOriginAngles[std::clamp(m_origin, 0, 3)];
  const float direction = fillClockwise ? -1.0f : 1.0f;
  const float sweep = 2 * kPi * amount;
  const Rect local = LocalBounds();
  const Rect src = sprite.PixelRect();
  const Rect pixels = camera.PixelRect();
  const float texWidth = static_cast<float>(sprite.texture->Width());
  const float texHeight = static_cast<float>(sprite.texture->Height());
  // Maps a point of the unit square (y up) to its screen position and texture coordinate together;
  // v uses 1 - y because texture rows run downwards.
  auto vertexAt = [&](Vec2 unit) {
    const Vec2 point{local.x + unit.x * local.width, local.y + unit.y * local.height};
    const Vec2 uv{(src.x + unit.x * src.width) / texWidth,
                  (src.y + (1.0f - unit.y) * src.height) / texHeight};
    return Vertex2D{WorldQuad::ProjectPoint(camera, pixels, matrix, point), tint, uv};
  };
  // A fan from the centre through where the sweep starts, every corner it has passed and
  // where it ends: the sides between corners are straight, so nothing is cut off.
  m_offsets.clear();
  m_offsets.push_back(0.0f);
  for (const float corner : {kPi / 4, 3 * kPi / 4, -3 * kPi / 4, -kPi / 4}) {
    // Measures how far the sweep travels before it reaches this corner. Adding 4 pi keeps the
    // argument positive, since fmod keeps the sign of its input. Starting at the top and going
    // clockwise, the top-right corner gives pi/4 and the top-left one 7 pi/4.
    const float offset = std::fmod((corner - start) * direction + 4 * kPi, 2 * kPi);
    if (offset > 0.0f && offset < sweep) m_offsets.push_back(offset);
  }
  m_offsets.push_back(sweep);
  // The corners were tested in a fixed order, not in sweep order; neighbouring rim points must be
  // adjacent for the fan to be right.
  std::sort(m_offsets.begin(), m_offsets.end());
  m_vertices.push_back(vertexAt({0.5f, 0.5f}));
  for (const float offset : m_offsets) m_vertices.push_back(vertexAt(SquareEdge(start + direction * offset)));
  // Each triangle joins the centre, vertex 0, to two successive rim points. A half fill from the
  // top has offsets 0, pi/4, 3 pi/4 and pi, which makes three triangles.
  for (int i = 1; i < static_cast<int>(m_vertices.size()) - 1; ++i) {
    m_indices.insert(m_indices.end(), {0, i, i + 1});
  }
}

}  // namespace engine
