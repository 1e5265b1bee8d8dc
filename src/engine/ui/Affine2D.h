#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace engine::ui {

// A 2D affine map (rotation, scale, translation) from a rect's own space to its canvas.
// UI needs only these six numbers, not a full 4 x 4 matrix.
struct Affine2D {
  // | a c tx |
  // | b d ty |
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2D Translation(Vec2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
  static Affine2D Scale(Vec2 scale) { return {scale.x, 0, 0, scale.y, 0, 0}; }
  static Affine2D Rotation(float radians) {
    float cosine = std::cos(radians);
    float sine = std::sin(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
  }

  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

  // Null when the map collapses the plane (a scale of 0): nothing can be hit then.
  bool Invertible() const { return std::abs(a * d - b * c) > 1e-12f; }
  Affine2D Inverse() const {
    float det = a * d - b * c;
    if (std::abs(det) <= 1e-12f) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }

  friend Affine2D operator*(const Affine2D& m, const Affine2D& n) {
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,          m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
  }
};

}  // namespace engine::ui
