/*
 * Cuts a triangle list to a convex outline, one triangle at a time. Clip works out the outline's
 * winding and picks each triangle's corners, through the indices when there are some. ClipTriangle
 * then trims the triangle against one outline edge after another, with two member lists trading
 * places as input and output, and appends what is left as triangles. The member lists hold nothing
 * between triangles that matters.
 */
#include "engine/render/ConvexClip.h"

namespace engine {

namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vertex2D Between(const Vertex2D& from, const Vertex2D& to, float t) {
  Vertex2D v;
  v.position = from.position + (to.position - from.position) * t;
  v.uv = from.uv + (to.uv - from.uv) * t;
  v.color =
      Color{from.color.r + (to.color.r - from.color.r) * t, from.color.g + (to.color.g - from.color.g) * t,
            from.color.b + (to.color.b - from.color.b) * t, from.color.a + (to.color.a - from.color.a) * t};
  return v;
}

}  // namespace

void ConvexClip::Clip(std::span<const Vertex2D> vertices, std::span<const int> indices,
                      std::span<const Vec2> outline, std::vector<Vertex2D>& out) {
  if (outline.size() < 3) return;
  // The outline's winding decides which side of each edge is inside.
  float area = 0.0f;
  // The sum is twice the signed area: (0,0), (1,0), (1,1) gives 0 + 1 + 0 = 1, so winding is 1. An
  // outline without area has no inside, and nothing is drawn.
  for (std::size_t i = 0; i < outline.size(); ++i)
    area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  if (area == 0.0f) return;
  const float winding = area > 0.0f ? 1.0f : -1.0f;
  const std::size_t count = indices.empty() ? vertices.size() : indices.size();
  for (std::size_t i = 0; i + 2 < count; i += 3) {
    const auto at = [&](std::size_t k) -> const Vertex2D& {
      return indices.empty() ? vertices[k] : vertices[static_cast<std::size_t>(indices[k])];
    };
    ClipTriangle(at(i), at(i + 1), at(i + 2), outline, winding, out);
  }
}

void ConvexClip::ClipTriangle(const Vertex2D& a, const Vertex2D& b, const Vertex2D& c,
                              std::span<const Vec2> outline, float winding, std::vector<Vertex2D>& out) {
  m_polygon.clear();
  m_polygon.push_back(a);
  m_polygon.push_back(b);
  m_polygon.push_back(c);
  for (std::size_t e = 0; e < outline.size() && !m_polygon.empty(); ++e) {
    const Vec2 from = outline[e];
    const Vec2 edge = outline[(e + 1) % outline.size()] - from;
    // Multiplying by the winding makes zero or more mean inside for either direction of the
    // outline.
    const auto side = [&](const Vertex2D& v) { return Cross(edge, v.position - from) * winding; };
    m_next.clear();
    for (std::size_t i = 0; i < m_polygon.size(); ++i) {
      const Vertex2D& current = m_polygon[i];
      const Vertex2D& following = m_polygon[(i + 1) % m_polygon.size()];
      const float s0 = side(current);
      const float s1 = side(following);
      if (s0 >= 0.0f) m_next.push_back(current);
      // The signs differ here, so the divisor is never zero. With s0 = 3 and s1 = -1 the cut lies
      // at t = 0.75.
      if ((s0 >= 0.0f) != (s1 >= 0.0f)) m_next.push_back(Between(current, following, s0 / (s0 - s1)));
    }
    std::swap(m_polygon, m_next);
  }
  // A fan from the first corner, which works because the cut shape stays convex: five corners give
  // three triangles, an empty list none.
  for (std::size_t i = 1; i + 1 < m_polygon.size(); ++i) {
    out.push_back(m_polygon[0]);
    out.push_back(m_polygon[i]);
    out.push_back(m_polygon[i + 1]);
  }
}

}  // namespace engine
