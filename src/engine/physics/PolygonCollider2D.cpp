/*
 * Turns an outline of any shape into triangles, because Box2D takes only convex pieces. BuildShape
 * shifts the points by the offset and hands them to Triangulate, which cuts off one corner at a
 * time using the cross-product helpers.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Twice the signed area of the triangle o, a, b, positive for a left turn: (0,0), (1,0), (0,1)
// gives 1.
float Cross(const Vec2& o, const Vec2& a, const Vec2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

float SignedArea(const std::vector<Vec2>& points) {
  float area = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2& a = points[i];
    const Vec2& b = points[(i + 1) % points.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

bool InsideTriangle(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
  // Needs a counter-clockwise triangle; a point on the border counts as inside.
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

bool IsEar(const std::vector<Vec2>& points, std::size_t prev, std::size_t i, std::size_t next) {
  const Vec2 &a = points[prev], &b = points[i], &c = points[next];
  if (Cross(a, b, c) <= 0) return false;  // reflex or flat corner
  for (std::size_t k = 0; k < points.size(); ++k) {
    if (k == prev || k == i || k == next) continue;
    // A repeated outline point at a corner's position would count as inside and block a valid ear.
    if (points[k] == a || points[k] == b || points[k] == c) continue;
    if (InsideTriangle(points[k], a, b, c)) return false;
  }
  return true;
}

}  // namespace

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
  m_points = std::move(points);
  ShapeChanged();
}

ColliderShape2D PolygonCollider2D::BuildShape() const {
  std::vector<Vec2> points = m_points;
  for (Vec2& p : points) p += Offset();
  ColliderShape2D shape;
  shape.polygons = Triangulate(std::move(points));
  return shape;
}

std::vector<std::vector<Vec2>> PolygonCollider2D::Triangulate(std::vector<Vec2> points) {
  std::vector<std::vector<Vec2>> triangles;
  if (points.size() < 3) return triangles;
  if (std::abs(SignedArea(points)) < 1e-9f) return triangles;
  // IsEar takes a left turn as convex, which holds only for a counter-clockwise outline.
  if (SignedArea(points) < 0) std::reverse(points.begin(), points.end());
  // Every pass removes one point, so the loop ends. The default square loses corner 0 as triangle
  // (3, 0, 1) and leaves 1, 2, 3.
  while (points.size() > 3) {
    bool clipped = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const std::size_t prev = (i + points.size() - 1) % points.size();
      const std::size_t next = (i + 1) % points.size();
      if (!IsEar(points, prev, i, next)) continue;
      triangles.push_back({points[prev], points[i], points[next]});
      points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    // A self-crossing outline has no ear left: drop a flat or reflex point
    // rather than loop forever, keeping what was cut so far.
    if (!clipped) points.erase(points.begin());
  }
  // The remainder may be flat or turned over after points were dropped.
  if (Cross(points[0], points[1], points[2]) > 0) triangles.push_back(points);
  return triangles;
}

}  // namespace engine
