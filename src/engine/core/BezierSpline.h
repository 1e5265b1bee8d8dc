#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A chain of cubic Bézier curves, written as its control points the way
// drawing tools write them: anchor, handle, handle, anchor, handle, handle,
// anchor... (3n + 1 points for n curves; each curve starts where the last one
// ends). Two ways to walk it from 0 (start) to 1 (end):
// - Point(t): the plain Bézier parameter, each curve taking an equal share of
//   t, so a short curve is crossed as quickly as a long one;
// - PointAtLength(s): the share s of the spline's length, so even steps of s
//   are even steps along the drawn curve (what a pen moving at a steady pace
//   needs).
class BezierSpline {
 public:
  // A spline of one point would have nothing to draw: an empty spline
  // answers the origin everywhere.
  BezierSpline() = default;
  // Throws std::invalid_argument unless there are 3n + 1 points, n >= 1.
  explicit BezierSpline(std::vector<Vec3> controlPoints);

  // True for 4, 7, 10... points.
  static bool IsValidCount(std::size_t count) { return count >= 4 && (count - 1) % 3 == 0; }

  bool Empty() const { return m_points.empty(); }
  std::size_t CurveCount() const { return m_points.empty() ? 0 : (m_points.size() - 1) / 3; }
  const std::vector<Vec3>& ControlPoints() const { return m_points; }

  // t is clamped to 0..1.
  Vec3 Point(float t) const;
  // The derivative by t: the direction of travel, its length the speed.
  Vec3 Velocity(float t) const;
  // s is clamped to 0..1; within a small fraction of a percent of the true
  // arc length (the length is measured on a table of chords).
  Vec3 PointAtLength(float s) const;
  float Length() const { return m_lengths.empty() ? 0.0f : m_lengths.back(); }

  // One cubic curve, u in 0..1.
  static Vec3 Cubic(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float u);

 private:
  // Chords per curve in the length table.
  static constexpr int kSamplesPerCurve = 64;

  // Curve index and local parameter for a spline parameter t.
  std::size_t CurveAt(float t, float& u) const;
  void BuildLengthTable();

  std::vector<Vec3> m_points;
  // Length from the start at table sample i, t = i / (samples - 1).
  std::vector<float> m_lengths;
};

}  // namespace engine
