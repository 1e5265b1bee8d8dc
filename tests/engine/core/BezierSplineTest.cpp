#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/BezierSpline.h"

namespace engine {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(BezierSplineTest, RefusesCountsThatAreNotThreeCurvesPointsPlusOne) {
  for (std::size_t count : {0u, 1u, 2u, 3u, 5u, 6u, 8u}) {
    SCOPED_TRACE(count);
    EXPECT_THROW(BezierSpline(std::vector<Vec3>(count, Vec3{0.0f})), std::invalid_argument);
  }
  EXPECT_EQ(BezierSpline(std::vector<Vec3>(4, Vec3{0.0f})).CurveCount(), 1u);
  EXPECT_EQ(BezierSpline(std::vector<Vec3>(10, Vec3{0.0f})).CurveCount(), 3u);
}

TEST(BezierSplineTest, PassesThroughItsAnchorsAndMatchesTheCubicFormula) {
  // Two curves: an arch over (0,0)-(4,0), then a dip down to (8,0).
  const BezierSpline spline({{0, 0, 0}, {0, 2, 0}, {4, 2, 0}, {4, 0, 0}, {4, -2, 0}, {8, -2, 0}, {8, 0, 0}});
  ExpectNear(spline.Point(0.0f), {0, 0, 0});
  ExpectNear(spline.Point(0.5f), {4, 0, 0});
  ExpectNear(spline.Point(1.0f), {8, 0, 0});
  // The middle of the first curve: (p0 + 3 p1 + 3 p2 + p3) / 8.
  ExpectNear(spline.Point(0.25f), {2, 1.5f, 0});
  ExpectNear(spline.Point(0.75f), {6, -1.5f, 0});
  // Out of range clamps to the ends.
  ExpectNear(spline.Point(-1.0f), {0, 0, 0});
  ExpectNear(spline.Point(2.0f), {8, 0, 0});
  // Leaving the first anchor straight up, twice the curve's handle per unit of t.
  ExpectNear(spline.Velocity(0.0f), {0, 12, 0});
}

TEST(BezierSplineTest, EvenLengthStepsAreEvenOnTheCurveWhereThePlainParameterIsNot) {
  // A straight line from 0 to 10 whose handles bunch near the start: the plain
  // parameter lingers there, the length parameter does not. The second curve is
  // short (10 to 11), so the plain parameter rushes through the first one.
  const BezierSpline spline(
      {{0, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}, {10, 0, 0}, {10.3f, 0, 0}, {10.6f, 0, 0}, {11, 0, 0}});
  EXPECT_NEAR(spline.Length(), 11.0f, 1e-3f);
  for (int i = 0; i <= 10; ++i) {
    SCOPED_TRACE(i);
    const float s = static_cast<float>(i) / 10.0f;
    ExpectNear(spline.PointAtLength(s), {11.0f * s, 0, 0}, 0.01f);
  }
  EXPECT_LT(spline.Point(0.25f).x, 4.0f);
}

TEST(BezierSplineTest, MeasuresACircleQuarterWithinATenthOfAPercent) {
  // The usual four-curve circle of radius 1 (handle 0.5523), closed on its start.
  const float k = 0.5523f;
  const BezierSpline circle({{1, 0, 0},
                             {1, k, 0},
                             {k, 1, 0},
                             {0, 1, 0},
                             {-k, 1, 0},
                             {-1, k, 0},
                             {-1, 0, 0},
                             {-1, -k, 0},
                             {-k, -1, 0},
                             {0, -1, 0},
                             {k, -1, 0},
                             {1, -k, 0},
                             {1, 0, 0}});
  EXPECT_NEAR(circle.Length(), 2.0f * 3.14159265f, 2.0f * 3.14159265f * 1e-3f);
  ExpectNear(circle.PointAtLength(0.25f), {0, 1, 0}, 2e-3f);
  ExpectNear(circle.PointAtLength(1.0f), {1, 0, 0});
}

TEST(BezierSplineTest, AnEmptyOrFoldedSplineStillAnswers) {
  const BezierSpline empty;
  EXPECT_TRUE(empty.Empty());
  ExpectNear(empty.PointAtLength(0.5f), {0, 0, 0});
  const BezierSpline dot(std::vector<Vec3>(4, Vec3{2, 3, 0}));
  EXPECT_EQ(dot.Length(), 0.0f);
  ExpectNear(dot.PointAtLength(0.7f), {2, 3, 0});
}

}  // namespace
}  // namespace engine
