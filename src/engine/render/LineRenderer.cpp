/*
 * Turns a list of points into a textured, tinted strip on screen. Render first has BuildJoints
 * project the points and work out each joint's offset, colour and distance along the line. From
 * those joints either BuildTiles or BuildStrip fills the vertex and index lists, which go to the
 * renderer in one call. Distances are measured in world units, while offsets and mitres are in
 * pixels. The lists are members shared by these steps, so the order of calls matters.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

// A zero result stands for "no direction" (points that coincide on screen), and BuildJoints then
// falls back on the other neighbour.
Vec2 Perpendicular(Vec2 direction) {
  const float length = glm::length(direction);
  if (length <= 1e-6f) return {0, 0};
  return Vec2{-direction.y, direction.x} / length;
}

}  // namespace

void LineRenderer::Render(const RenderContext& context) {
  // Two points are the least that work: BuildJoints divides by the count less one.
  if (context.camera == nullptr || points.size() < 2) return;
  BuildJoints(context);
  const Texture* texture = nullptr;
  if (material) texture = material->GetTexture(Material::kMainTex).get();
  m_vertices.clear();
  m_indices.clear();
  const float length = m_joints.back().along;
  if (texture != nullptr && textureMode == LineTextureMode::Tile && tileLength > 0.0f && length > 0.0f) {
    // Each repeat keeps half a texel off its ends: the software renderer reads
    // past the last column at u = 1, which shows as a thin seam.
    m_uInset = texture->Width() > 0 ? 0.5f / static_cast<float>(texture->Width()) : 0.0f;
    BuildTiles();
  } else {
    BuildStrip(length);
  }
  context.renderer.DrawGeometry(texture, m_vertices, m_indices);
}

void LineRenderer::BuildJoints(const RenderContext& context) {
  const Camera& camera = *context.camera;
  const Rect pixels = camera.PixelRect();
  const Mat4 matrix = GetTransform().LocalToWorldMatrix();
  const std::size_t count = points.size();
  m_joints.clear();
  m_halfWidths.clear();
  Vec3 previous{0.0f};
  float along = 0.0f;
  for (std::size_t i = 0; i < count; ++i) {
    const Vec3 world = useWorldSpace ? points[i] : Vec3(matrix * Vec4(points[i], 1.0f));
    if (i > 0) along += glm::length(world - previous);
    previous = world;
    const Vec3 view = camera.WorldToViewPoint(world);
    const Vec3 projected = camera.ViewToScreen(view, pixels);
    // Width blends by point index, not by distance: the middle one of three points gets the
    // halfway width wherever it lies.
    const float t = static_cast<float>(i) / static_cast<float>(count - 1);
    const float width = startWidth + (endWidth - startWidth) * t;
    m_joints.push_back({{projected.x, projected.y}, {}, {}, along});
    m_halfWidths.push_back(0.5f * width * camera.PixelsPerUnit(view.z));
  }
  // A loop ends on a copy of the first joint that differs in its distance: a square with sides of
  // 1 gets five joints at 0, 1, 2, 3 and 4. The closing segment's width therefore runs back to
  // that of the start.
  if (loop) {
    const Vec3 first = useWorldSpace ? points.front() : Vec3(matrix * Vec4(points.front(), 1.0f));
    Joint closing = m_joints.front();
    closing.along = along + glm::length(first - previous);
    m_joints.push_back(closing);
    m_halfWidths.push_back(m_halfWidths.front());
  }
  // The normals need both neighbours on screen, hence a second pass once every joint is projected.
  const std::size_t n = m_joints.size();
  for (std::size_t i = 0; i < n; ++i) {
    // The first and last joints of a loop are the same place, so both look across the seam (n - 2
    // is the last real point) and get the same normal.
    const bool closedJoint = loop && (i == 0 || i == n - 1);
    const Vec2 here = m_joints[i].screen;
    const Vec2 before = i > 0 ? here - m_joints[i - 1].screen
                              : (closedJoint ? m_joints[0].screen - m_joints[n - 2].screen : Vec2{});
    const Vec2 after = i + 1 < n ? m_joints[i + 1].screen - here
                                 : (closedJoint ? m_joints[1].screen - m_joints[0].screen : Vec2{});
    const Vec2 nBefore = Perpendicular(before);
    const Vec2 nAfter = Perpendicular(after);
    Vec2 normal = nBefore + nAfter;
    float scale = 1.0f;
    if (glm::length(normal) > 1e-6f) {
      normal = glm::normalize(normal);
      const Vec2 reference = glm::length(nAfter) > 0 ? nAfter : nBefore;
      // A right-angle turn has a dot product of about 0.707, so the offset grows by 1.41 and the
      // strip keeps its width around the corner.
      scale = 1.0f / std::max(glm::dot(normal, reference), 0.5f);  // the mitre, at most twice the width
    } else {
      // The two normals cancel when the line folds straight back, so one side's normal is used
      // alone.
      normal = glm::length(nAfter) > 0 ? nAfter : nBefore;
    }
    const float t = static_cast<float>(i) / static_cast<float>(n - 1);
    m_joints[i].colour = MaterialTint(Lerp(startColor, endColor, t));
    m_joints[i].offset = normal * m_halfWidths[i] * scale;
  }
}

void LineRenderer::BuildStrip(float length) {
  const std::size_t n = m_joints.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Joint& joint = m_joints[i];
    // Joints share their two vertices with both neighbouring quads, which works because u only
    // grows along the line. A line without length keeps u at 0.
    const float u = length > 0.0f ? joint.along / length : 0.0f;
    m_vertices.push_back({joint.screen + joint.offset, joint.colour, {u, 0.0f}});
    m_vertices.push_back({joint.screen - joint.offset, joint.colour, {u, 1.0f}});
    if (i + 1 < n) {
      const int base = static_cast<int>(i * 2);
      m_indices.insert(m_indices.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
    }
  }
}

void LineRenderer::BuildTiles() {
  // The renderer clamps texture coordinates to 0..1, so a repeat cannot run
  // past 1: each segment is cut where a repeat ends, and every piece is a quad
  // of its own with its share of the texture.
  for (std::size_t i = 0; i + 1 < m_joints.size(); ++i) {
    const Joint& from = m_joints[i];
    const Joint& to = m_joints[i + 1];
    const float u0 = from.along / tileLength;
    const float u1 = to.along / tileLength;
    // Skips segments without length, which would otherwise divide by zero in the shares below.
    if (u1 <= u0) continue;
    float a = u0;
    while (a < u1) {
      // With tileLength 1, a segment from 0.5 to 2.25 becomes three pieces, 0.5 to 1, 1 to 2 and 2
      // to 2.25, with u running 0.5 to 1, 0 to 1 and 0 to 0.25. Counting from the line's start
      // carries the pattern on across joints.
      const float repeat = std::floor(a);
      const float b = std::min(repeat + 1.0f, u1);
      AddQuad(from, to, (a - u0) / (u1 - u0), (b - u0) / (u1 - u0), a - repeat, b - repeat);
      a = b;
    }
  }
}

void LineRenderer::AddQuad(const Joint& from, const Joint& to, float fromShare, float toShare, float u0,
                           float u1) {
  const auto at = [&](float share, float side) {
    const Vec2 centre = from.screen + (to.screen - from.screen) * share;
    const Vec2 offset = from.offset + (to.offset - from.offset) * share;
    return centre + offset * side;
  };
  const Color c0 = Lerp(from.colour, to.colour, fromShare);
  const Color c1 = Lerp(from.colour, to.colour, toShare);
  // Squeezes u into the inset range: a texture 50 texels wide has an inset of 0.01, so 0..1
  // becomes 0.01..0.99.
  const float span = 1.0f - 2.0f * m_uInset;
  u0 = m_uInset + u0 * span;
  u1 = m_uInset + u1 * span;
  // Quads share no vertices, since u jumps from the end of one repeat to the start of the next at
  // the same place.
  const int base = static_cast<int>(m_vertices.size());
  m_vertices.push_back({at(fromShare, 1.0f), c0, {u0, 0.0f}});
  m_vertices.push_back({at(fromShare, -1.0f), c0, {u0, 1.0f}});
  m_vertices.push_back({at(toShare, 1.0f), c1, {u1, 0.0f}});
  m_vertices.push_back({at(toShare, -1.0f), c1, {u1, 1.0f}});
  m_indices.insert(m_indices.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
}

}  // namespace engine
