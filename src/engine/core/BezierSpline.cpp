/*
 * Evaluates a chain of cubic curves by parameter or by travelled length. Construction checks the
 * points, then samples the chain through Point() into a table of cumulative chord lengths.
 * PointAtLength() searches that table to turn a length share back into a parameter, which it hands
 * to Point(). The points and table must therefore stay in step.
 */
#include "engine/core/BezierSpline.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

BezierSpline::BezierSpline(std::vector<Vec3> controlPoints) : m_points(std::move(controlPoints)) {
  // Reads m_points because controlPoints has already been moved from.
  if (!IsValidCount(m_points.size())) {
    throw std::invalid_argument("BezierSpline - expected 3n + 1 control points (4, 7, 10...), found " +
                                std::to_string(m_points.size()));
  }
  BuildLengthTable();
}

Vec3 BezierSpline::Cubic(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float u) {
  const float v = 1.0f - u;
  return v * v * v * p0 + 3.0f * v * v * u * p1 + 3.0f * v * u * u * p2 + u * u * u * p3;
}

// Scales t by the curve count: the whole part picks the curve, the remainder becomes u. With two
// curves, t = 0.75 gives 1.5, so curve 1 at u = 0.5. Needs at least one curve, since curves - 1
// would wrap at zero; callers return early when empty.
std::size_t BezierSpline::CurveAt(float t, float& u) const {
  const std::size_t curves = CurveCount();
  const float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(curves);
  // t = 1 is the end of the last curve, not the start of one past it.
  const std::size_t curve = std::min(static_cast<std::size_t>(scaled), curves - 1);
  u = scaled - static_cast<float>(curve);
  return curve;
}

Vec3 BezierSpline::Point(float t) const {
  if (m_points.empty()) return Vec3{0.0f};
  float u = 0.0f;
  const std::size_t i = CurveAt(t, u) * 3;
  return Cubic(m_points[i], m_points[i + 1], m_points[i + 2], m_points[i + 3], u);
}

Vec3 BezierSpline::Velocity(float t) const {
  if (m_points.empty()) return Vec3{0.0f};
  float u = 0.0f;
  const std::size_t i = CurveAt(t, u) * 3;
  const float v = 1.0f - u;
  const Vec3 perU = 3.0f * v * v * (m_points[i + 1] - m_points[i]) +
                    6.0f * v * u * (m_points[i + 2] - m_points[i + 1]) +
                    3.0f * u * u * (m_points[i + 3] - m_points[i + 2]);
  // u runs `curves` times faster than t.
  return perU * static_cast<float>(CurveCount());
}

// One curve gives 65 entries, the first staying 0 for the start.
void BezierSpline::BuildLengthTable() {
  const std::size_t samples = CurveCount() * kSamplesPerCurve + 1;
  m_lengths.assign(samples, 0.0f);
  Vec3 previous = Point(0.0f);
  for (std::size_t i = 1; i < samples; ++i) {
    const Vec3 point = Point(static_cast<float>(i) / static_cast<float>(samples - 1));
    m_lengths[i] = m_lengths[i - 1] + glm::length(point - previous);
    previous = point;
  }
}

Vec3 BezierSpline::PointAtLength(float s) const {
  if (m_points.empty()) return Vec3{0.0f};
  const float total = Length();
  // A spline folded onto one point: fall back to the plain parameter.
  if (total <= 0.0f) return Point(s);
  const float target = std::clamp(s, 0.0f, 1.0f) * total;
  // The first entry not below target closes the chord holding it; entry i - 1 opens it.
  const auto above = std::lower_bound(m_lengths.begin(), m_lengths.end(), target);
  if (above == m_lengths.begin()) return Point(0.0f);
  if (above == m_lengths.end()) return Point(1.0f);
  const std::size_t i = static_cast<std::size_t>(above - m_lengths.begin());
  const float from = m_lengths[i - 1];
  const float span = m_lengths[i] - from;
  const float share = span > 0.0f ? (target - from) / span : 0.0f;
  const float step = 1.0f / static_cast<float>(m_lengths.size() - 1);
  // With 65 entries, i = 33 and share 0.5 give t = 32.5 / 64, about 0.508.
  return Point((static_cast<float>(i - 1) + share) * step);
}

}  // namespace engine
