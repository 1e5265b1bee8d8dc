/*
 * Turns a list of points into a triangle strip in screen space. Each point is projected and given
 * a half width in pixels for its depth, then pushed out to both sides along the averaged normal of
 * its neighbouring segments. The vertex and index buffers are members, so their storage is reused
 * between draws.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
Vec2 Perpendicular(Vec2 direction) {
  const float length = glm::length(direction);
  // Coincident points have no direction; a zero normal lets the other segment decide.
  if (length <= 1e-6f) return {0, 0};
  return Vec2{-direction.y, direction.x} / length;
}
}  // namespace

void LineRenderer::Render(const RenderContext& context) {
  if (context.camera == nullptr || points.size() < 2) return;
  const Camera& camera = *context.camera;
  const Rect pixels = camera.PixelRect();
  const Mat4 matrix = GetTransform().LocalToWorldMatrix();
  std::vector<Vec2> screen;
  std::vector<float> halfWidths;
  const std::size_t count = points.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Vec3 world = useWorldSpace ? points[i] : Vec3(matrix * Vec4(points[i], 1.0f));
    const Vec3 view = camera.WorldToViewPoint(world);
    const Vec3 projected = camera.ViewToScreen(view, pixels);
    const float t = static_cast<float>(i) / static_cast<float>(count - 1);
    const float width = startWidth + (endWidth - startWidth) * t;
    screen.emplace_back(projected.x, projected.y);
    halfWidths.push_back(0.5f * width * camera.PixelsPerUnit(view.z));
  }
  if (loop) {
    // Repeats the first point so the closing segment is built like the others.
    screen.push_back(screen.front());
    halfWidths.push_back(halfWidths.front());
  }
  const std::size_t n = screen.size();
  m_vertices.clear();
  m_indices.clear();
  for (std::size_t i = 0; i < n; ++i) {
    // Both copies of the first point see the same two neighbours, so their mitres match and the
    // seam closes. The last distinct point is at n - 2.
    const bool closedJoint = loop && (i == 0 || i == n - 1);
    const Vec2 before =
        i > 0 ? screen[i] - screen[i - 1] : (closedJoint ? screen[0] - screen[n - 2] : Vec2{});
    const Vec2 after = i + 1 < n ? screen[i + 1] - screen[i] : (closedJoint ? screen[1] - screen[0] : Vec2{});
    const Vec2 nBefore = Perpendicular(before);
    const Vec2 nAfter = Perpendicular(after);
    Vec2 normal = nBefore + nAfter;
    float scale = 1.0f;
    if (glm::length(normal) > 1e-6f) {
      normal = glm::normalize(normal);
      const Vec2 reference = glm::length(nAfter) > 0 ? nAfter : nBefore;
      // Lengthening by 1 / cos of half the turn keeps the segment's width: a 90 degree turn gives
      // about 1.41. The cap takes over for turns beyond 120 degrees.
      scale = 1.0f / std::max(glm::dot(normal, reference), 0.5f);  // the mitre, at most twice the width
    } else {
      // The normals cancel when the line doubles straight back, or both are zero; one side's
      // normal is used unscaled.
      normal = glm::length(nAfter) > 0 ? nAfter : nBefore;
    }
    const float t = static_cast<float>(i) / static_cast<float>(n - 1);
    const Color colour = MaterialTint(Lerp(startColor, endColor, t));
    const Vec2 offset = normal * halfWidths[i] * scale;
    m_vertices.push_back({screen[i] + offset, colour, {}});
    m_vertices.push_back({screen[i] - offset, colour, {}});
    if (i + 1 < n) {
      const int base = static_cast<int>(i * 2);
      // Two triangles between this point's pair of vertices and the next pair: for i = 1 they are
      // 2, 3, 4 and 3, 5, 4.
      m_indices.insert(m_indices.end(), {base, base + 1, base + 2, base + 1, base + 3, base + 2});
    }
  }
  context.renderer.DrawGeometry(nullptr, m_vertices, m_indices);
}

}  // namespace engine
