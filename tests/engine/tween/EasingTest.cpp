/*
 * Checks the easing curves by sampling Easing::Evaluate, with no scene or clock. One test holds
 * every curve to the same end rules, one pins values and overshoots of chosen curves, and one
 * covers the optional amplitude argument of the elastic curves. Loops name the curve through
 * SCOPED_TRACE, so a failure tells which one broke.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/tween/Easing.h"

using engine::Ease;
using engine::Easing;

namespace {

struct Midpoint {
  Ease ease;
  float atHalf;
};

}  // namespace

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndIsContinuousNearTheEnds) {
  // Relies on the enum values running from 0 to kCount - 1 without gaps, so a new curve is covered
  // once kCount includes it.
  for (int i = 0; i < Easing::kCount; ++i) {
    const auto ease = static_cast<Ease>(i);
    SCOPED_TRACE(std::string(Easing::Name(ease)));
    EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f);
    // Time outside 0..1 is held at the nearer endpoint.
    EXPECT_EQ(Easing::Evaluate(ease, -0.5f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(ease, 1.5f), 1.0f);
    // No jump at either end: the curve meets its endpoint.
    EXPECT_NEAR(Easing::Evaluate(ease, 0.0001f), 0.0f, 0.02f);
    // The tolerance leaves room for steep ends: InCirc gives 1 - sqrt(1 - 0.9999²), about 0.986,
    // here.
    EXPECT_NEAR(Easing::Evaluate(ease, 0.9999f), 1.0f, 0.02f);
    EXPECT_EQ(Easing::FromName(Easing::Name(ease)), ease);
  }
  EXPECT_EQ(Easing::FromName("Sideways"), std::nullopt);
}

TEST(Easing, CurvesHaveTheirShapeInBetween) {
  // Power curves follow from 0.5 directly: InCubic is 0.5³ = 0.125 and OutCubic mirrors it as 1 -
  // 0.125 = 0.875. The InOut curves cross 0.5 at half time.
  const Midpoint cases[] = {
      {Ease::Linear, 0.5f},
      {Ease::InQuad, 0.25f},
      {Ease::OutQuad, 0.75f},
      {Ease::InCubic, 0.125f},
      {Ease::OutCubic, 0.875f},
      {Ease::InQuart, 0.0625f},
      {Ease::InQuint, 0.03125f},
      {Ease::InSine, 1.0f - std::cos(3.14159265f / 4.0f)},
      {Ease::InOutSine, 0.5f},
      {Ease::InOutQuad, 0.5f},
      {Ease::InOutCubic, 0.5f},
      {Ease::InOutQuart, 0.5f},
      {Ease::InOutQuint, 0.5f},
      {Ease::InOutExpo, 0.5f},
      {Ease::InOutCirc, 0.5f},
      {Ease::InOutBack, 0.5f},
      {Ease::InOutElastic, 0.5f},
      {Ease::InOutBounce, 0.5f},
      {Ease::InExpo, 1.0f / 32.0f},
      {Ease::OutBounce, 0.765625f},
      {Ease::InCirc, 1.0f - std::sqrt(0.75f)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(Easing::Name(c.ease)));
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.atHalf, 1e-4f);
  }
  // Back pulls below 0 before it goes; Elastic and OutBack overshoot 1.
  EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.3f), 0.0f);
  EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f);
  EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.1f), 1.0f);
}

TEST(EasingTest, ElasticOvershootSwingsFurtherAndStillLandsOnItsEnds) {
  for (Ease ease : {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic}) {
    SCOPED_TRACE(std::string(Easing::Name(ease)));
    // 1 (or less) is the plain curve, everywhere.
    for (float t : {0.05f, 0.2f, 0.45f, 0.7f, 0.95f}) {
      EXPECT_NEAR(Easing::Evaluate(ease, t, 1.0f), Easing::Evaluate(ease, t), 1e-5f) << t;
      EXPECT_NEAR(Easing::Evaluate(ease, t, 0.5f), Easing::Evaluate(ease, t), 1e-5f) << t;
    }
    EXPECT_EQ(Easing::Evaluate(ease, 0.0f, 1.3f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(ease, 1.0f, 1.3f), 1.0f);
  }
  // The out curve's first swing past 1 grows with the amplitude.
  float plainPeak = 0.0f;
  float widePeak = 0.0f;
  // Samples 0.01 to 0.99; the endpoints are exactly 0 and 1, so they cannot raise a peak above 1.
  for (int i = 1; i < 100; ++i) {
    const float t = static_cast<float>(i) / 100.0f;
    plainPeak = std::max(plainPeak, Easing::Evaluate(Ease::OutElastic, t));
    widePeak = std::max(widePeak, Easing::Evaluate(Ease::OutElastic, t, 1.3f));
  }
  EXPECT_GT(widePeak, plainPeak + 0.05f);
  // Other curves take no amplitude.
  EXPECT_EQ(Easing::Evaluate(Ease::OutBack, 0.7f, 1.3f), Easing::Evaluate(Ease::OutBack, 0.7f));
}
