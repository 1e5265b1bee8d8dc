/*
 * Builds the triangle lists for plain, 9-sliced and partly filled images. The overloads that
 * return a vector wrap those that append to a caller's buffer, and the appending ones do not clear
 * it first. Plain, sliced and linear fills end in AddQuad, while radial fills build a fan around
 * the rect's centre. Positions have y up and texture rows run down, so each path flips v when it
 * pairs positions with texture coordinates.
 */
#include "engine/ui/ImageGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine::ui {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Maps a point of the rect (y up) to the texture region (v down).
Vec2 UvAt(const Rect& rect, const ImageGeometry::UvRect& uv, Vec2 point) {
  // An empty rect maps to fraction 0 instead of dividing by zero.
  float fx = rect.width > 0 ? (point.x - rect.x) / rect.width : 0.0f;
  float fy = rect.height > 0 ? (point.y - rect.y) / rect.height : 0.0f;
  // The flip: a point on the top edge has fy = 1 and gets v = uv.y, the region's first row.
  return {uv.x + fx * uv.width, uv.y + (1.0f - fy) * uv.height};
}

// Appends two triangles that share the diagonal from top left to bottom right. Quads with no area
// or swapped edges are dropped, so callers need not check for zero borders or a fill amount of 0.
void AddQuad(std::vector<Vertex2D>& out, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax, Color color) {
  // uvMin is the top-left texture corner, which belongs to (min.x, max.y).
  if (max.x <= min.x || max.y <= min.y) return;
  Vertex2D topLeft{{min.x, max.y}, color, uvMin};
  Vertex2D topRight{{max.x, max.y}, color, {uvMax.x, uvMin.y}};
  Vertex2D bottomRight{{max.x, min.y}, color, uvMax};
  Vertex2D bottomLeft{{min.x, min.y}, color, {uvMin.x, uvMax.y}};
  out.insert(out.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
}

void AddRectPart(std::vector<Vertex2D>& out, const Rect& rect, const ImageGeometry::UvRect& uv, Vec2 min,
                 Vec2 max, Color color) {
  // Texture coordinates come from where the part lies in the full rect, so a partial fill crops
  // the picture instead of squeezing it.
  AddQuad(out, min, max, UvAt(rect, uv, {min.x, max.y}), UvAt(rect, uv, {max.x, min.y}), color);
}

// Angle (radians, counter-clockwise from +x) at which each origin's sweep begins.
float StartAngle(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Bottom:
      return -std::numbers::pi_v<float> / 2;
    case FillOrigin::Right:
      return 0.0f;
    case FillOrigin::Top:
      return std::numbers::pi_v<float> / 2;
    case FillOrigin::Left:
      return std::numbers::pi_v<float>;
  }
  return 0.0f;
}

// Where a ray from the centre at `angle` leaves the rect.
Vec2 BoundaryPoint(const Rect& rect, float angle) {
  // The ray leaves through whichever side it reaches first, hence the smaller distance. In a 200 x
  // 100 rect at 45 degrees the sides lie about 141 and 71 away, so it exits through the top, 50
  // right of and 50 above the centre.
  Vec2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};
  Vec2 dir{std::cos(angle), std::sin(angle)};
  float halfW = rect.width / 2;
  float halfH = rect.height / 2;
  float t = std::numeric_limits<float>::max();
  // A ray almost parallel to a pair of sides skips them, which avoids dividing by nearly zero.
  // Sine and cosine are never both that small, so t is always set.
  if (std::abs(dir.x) > 1e-6f) t = std::min(t, halfW / std::abs(dir.x));
  if (std::abs(dir.y) > 1e-6f) t = std::min(t, halfH / std::abs(dir.y));
  return centre + dir * t;
}

void RadialFill(const Rect& rect, const ImageGeometry::UvRect& uv, const ImageGeometry::Fill& fill,
                Color color, std::vector<Vertex2D>& out) {
  float sweep = std::clamp(fill.amount, 0.0f, 1.0f) * kTwoPi;
  if (sweep <= 0.0f || rect.width <= 0 || rect.height <= 0) return;
  // With y up, growing angles turn counter-clockwise, so a clockwise sweep subtracts.
  float direction = fill.clockwise ? -1.0f : 1.0f;
  float start = StartAngle(fill.origin);
  Vec2 centre{rect.x + rect.width / 2, rect.y + rect.height / 2};

  // The sector's outline: the start ray, every rect corner inside the sweep, the end ray.
  // At most the start, four corners and the end.
  std::array<float, 6> offsets{};
  // Slot 0 already holds offset 0, the start ray.
  std::size_t count = 1;
  float halfW = rect.width / 2;
  float halfH = rect.height / 2;
  std::array<Vec2, 4> corners{{{halfW, halfH}, {-halfW, halfH}, {-halfW, -halfH}, {halfW, -halfH}}};
  for (Vec2 corner : corners) {
    float angle = std::atan2(corner.y, corner.x);
    // Distance from the start ray to the corner along the sweep, in 0 to 2 pi. The two added turns
    // keep fmod's argument positive. For a square filled clockwise from the bottom, the lower-left
    // corner gives (-135 + 90) * -1 = 45 degrees.
    float offset = std::fmod((angle - start) * direction + 2 * kTwoPi, kTwoPi);
    // Strict bounds leave out corners lying on the start or end ray, which are in the list
    // already.
    if (offset > 0.0f && offset < sweep) offsets[count++] = offset;
  }
  offsets[count++] = sweep;
  // Insertion sort: six values at most.
  for (std::size_t i = 1; i < count; ++i) {
    // Corners were visited in a fixed order, not in sweep order; the fan below needs rising
    // offsets.
    for (std::size_t j = i; j > 0 && offsets[j] < offsets[j - 1]; --j) std::swap(offsets[j], offsets[j - 1]);
  }

  Vertex2D hub{centre, color, UvAt(rect, uv, centre)};
  // One triangle per neighbouring pair of offsets. Because corners are among them, each outer edge
  // runs straight along one side. A quarter fill of a square from the bottom has offsets 0, 45 and
  // 90 degrees and makes two triangles.
  for (std::size_t i = 0; i + 1 < count; ++i) {
    Vec2 a = BoundaryPoint(rect, start + direction * offsets[i]);
    Vec2 b = BoundaryPoint(rect, start + direction * offsets[i + 1]);
    out.push_back(hub);
    out.push_back({a, color, UvAt(rect, uv, a)});
    out.push_back({b, color, UvAt(rect, uv, b)});
  }
}

}  // namespace

std::vector<Vertex2D> ImageGeometry::Simple(const Rect& rect, const UvRect& uv, Color color) {
  std::vector<Vertex2D> out;
  Simple(rect, uv, color, out);
  return out;
}

std::vector<Vertex2D> ImageGeometry::Sliced(const Rect& rect, const UvRect& uv, const Border& borderUnits,
                                            const Border& borderUv, Color color) {
  std::vector<Vertex2D> out;
  Sliced(rect, uv, borderUnits, borderUv, color, out);
  return out;
}

std::vector<Vertex2D> ImageGeometry::Filled(const Rect& rect, const UvRect& uv, const Fill& fill,
                                            Color color) {
  std::vector<Vertex2D> out;
  Filled(rect, uv, fill, color, out);
  return out;
}

void ImageGeometry::Simple(const Rect& rect, const UvRect& uv, Color color, std::vector<Vertex2D>& out) {
  AddQuad(out, {rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}, {uv.x, uv.y},
          {uv.x + uv.width, uv.y + uv.height}, color);
}

void ImageGeometry::Sliced(const Rect& rect, const UvRect& uv, const Border& borderUnits,
                           const Border& borderUv, Color color, std::vector<Vertex2D>& out) {
  Border b = borderUnits;
  // Each axis shrinks on its own: borders of 30 + 30 in a width of 40 scale by 2/3 to 20 each,
  // leaving the middle column practically no width. The texture borders stay unscaled, so the
  // corner art is squeezed, not cut.
  float scaleX =
      b.left + b.right > rect.width && b.left + b.right > 0 ? rect.width / (b.left + b.right) : 1.0f;
  float scaleY =
      b.bottom + b.top > rect.height && b.bottom + b.top > 0 ? rect.height / (b.bottom + b.top) : 1.0f;
  float xs[4] = {rect.x, rect.x + b.left * scaleX, rect.x + rect.width - b.right * scaleX,
                 rect.x + rect.width};
  float ys[4] = {rect.y, rect.y + b.bottom * scaleY, rect.y + rect.height - b.top * scaleY,
                 rect.y + rect.height};
  float us[4] = {uv.x, uv.x + borderUv.left, uv.x + uv.width - borderUv.right, uv.x + uv.width};
  // Texture rows run downwards: index 0 is the bottom of the picture.
  float vs[4] = {uv.y + uv.height, uv.y + uv.height - borderUv.bottom, uv.y + borderUv.top, uv.y};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Rows count upwards from the bottom, so the quad's top edge takes the v of row + 1.
      AddQuad(out, {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, {us[column], vs[row + 1]},
              {us[column + 1], vs[row]}, color);
    }
  }
}

void ImageGeometry::Filled(const Rect& rect, const UvRect& uv, const Fill& fill, Color color,
                           std::vector<Vertex2D>& out) {
  float amount = std::clamp(fill.amount, 0.0f, 1.0f);
  Vec2 min{rect.x, rect.y};
  Vec2 max{rect.x + rect.width, rect.y + rect.height};
  switch (fill.method) {
    case FillMethod::Horizontal:
      // Any origin other than Right fills from the left. At amount 0.25 a 200 wide rect filled
      // from the right keeps its last 50 units.
      if (fill.origin == FillOrigin::Right)
        min.x = max.x - rect.width * amount;
      else
        max.x = min.x + rect.width * amount;
      AddRectPart(out, rect, uv, min, max, color);
      return;
    case FillMethod::Vertical:
      // Likewise, any origin other than Top fills from the bottom.
      if (fill.origin == FillOrigin::Top)
        min.y = max.y - rect.height * amount;
      else
        max.y = min.y + rect.height * amount;
      AddRectPart(out, rect, uv, min, max, color);
      return;
    case FillMethod::Radial360:
      RadialFill(rect, uv, fill, color, out);
      return;
  }
}

Rect ImageGeometry::FitAspect(const Rect& rect, float aspect) {
  // Written as a negation so that a NaN aspect is rejected too.
  if (!(aspect > 0.0f) || rect.height <= 0 || rect.width <= 0) return rect;
  float width = rect.width;
  // Tries the full width first and falls back to the full height. Aspect 1 in a 200 x 100 rect
  // would need height 200, so it becomes 100 x 100, shifted right by 50.
  float height = width / aspect;
  if (height > rect.height) {
    height = rect.height;
    width = height * aspect;
  }
  return {rect.x + (rect.width - width) / 2, rect.y + (rect.height - height) / 2, width, height};
}

}  // namespace engine::ui
