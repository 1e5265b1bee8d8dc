/*
 * Turns a tween's progress into an eased value and converts curves to and from their names. The
 * plain Evaluate clamps progress, pins both ends and leaves the formula to Curve. The overload
 * with an overshoot computes elastic curves itself when the amplitude exceeds 1 and otherwise
 * forwards to the plain one. Name and FromName share one table indexed by the enumerator's value.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Sets how far the Back curves overshoot: with this value InBack dips to about -0.1 near t = 0.42.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// Multiplies 10t inside the sine, so one wave lasts 0.3 of the tween. The in-out version
// multiplies 20t, and its wave lasts 0.225.
constexpr float kElasticPeriod = 2.0f * kPi / 3.0f;
constexpr float kElasticInOutPeriod = 2.0f * kPi / 4.5f;

// Four parabolas of shrinking width, each meeting the next at exactly 1. This works because n
// equals d squared: the second arc reaches 0.5 / d either side of its centre, which adds 0.25 to
// its low point of 0.75. At t = 0.5 the result is 0.765625.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Power curves share one shape: In is t^n, Out mirrors it, InOut joins both halves.
float InPow(float t, float n) { return std::pow(t, n); }
float OutPow(float t, float n) { return 1.0f - std::pow(1.0f - t, n); }
float InOutPow(float t, float n) {
  return t < 0.5f ? std::pow(2.0f, n - 1.0f) * std::pow(t, n) : 1.0f - std::pow(-2.0f * t + 2.0f, n) / 2.0f;
}

// Expects t within 0..1, which Evaluate ensures; beyond 1 the square root in InCirc would yield
// NaN.
float Curve(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad:
      return InPow(t, 2);
    case Ease::OutQuad:
      return OutPow(t, 2);
    case Ease::InOutQuad:
      return InOutPow(t, 2);
    case Ease::InCubic:
      return InPow(t, 3);
    case Ease::OutCubic:
      return OutPow(t, 3);
    case Ease::InOutCubic:
      return InOutPow(t, 3);
    case Ease::InQuart:
      return InPow(t, 4);
    case Ease::OutQuart:
      return OutPow(t, 4);
    case Ease::InOutQuart:
      return InOutPow(t, 4);
    case Ease::InQuint:
      return InPow(t, 5);
    case Ease::OutQuint:
      return OutPow(t, 5);
    case Ease::InOutQuint:
      return InOutPow(t, 5);
    case Ease::InExpo:
      // The power alone is 2^-10, about 0.001, at t = 0, so the start is set to zero explicitly.
      return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
      return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      if (t <= 0.0f || t >= 1.0f) return t;
      return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                      : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
      return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                      : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
    case Ease::InBack:
      return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack:
      return t < 0.5f
                 ? (4.0f * t * t * ((kBackInOut + 1.0f) * 2.0f * t - kBackInOut)) / 2.0f
                 : (std::pow(2.0f * t - 2.0f, 2.0f) * ((kBackInOut + 1.0f) * (t * 2.0f - 2.0f) + kBackInOut) +
                    2.0f) /
                       2.0f;
    case Ease::InElastic:
      if (t <= 0.0f || t >= 1.0f) return t;
      // The offset 10.75 puts the sine at -1 when t = 1, so the curve arrives at 1 on a crest.
      return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * kElasticPeriod);
    case Ease::OutElastic:
      if (t <= 0.0f || t >= 1.0f) return t;
      return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * kElasticPeriod) + 1.0f;
    case Ease::InOutElastic:
      if (t <= 0.0f || t >= 1.0f) return t;
      // At t = 0.5 the sine is -1 in both formulas, so each half gives 0.5 and they join without a
      // jump.
      return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) *
                          std::sin((20.0f * t - 11.125f) * kElasticInOutPeriod)) /
                            2.0f
                      : (std::pow(2.0f, -20.0f * t + 10.0f) *
                         std::sin((20.0f * t - 11.125f) * kElasticInOutPeriod)) /
                                2.0f +
                            1.0f;
    case Ease::InBounce:
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      // Each half runs a whole bounce at double speed and half height: t = 0.25 gives (1 -
      // 0.765625) / 2, about 0.117.
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                      : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // Reached only by a value that is no enumerator, which then behaves as Linear.
  return t;
}

// The order must match the Ease enumerators, because names are found by position. A list shorter
// than kCount would still compile and leave empty names at the end.
constexpr std::array<std::string_view, Easing::kCount> kNames = {
    "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce",
};

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshoot) {
  const bool elastic = ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic;
  // Written as a negation so that NaN also takes the plain path. The asin below needs an amplitude
  // of at least 1.
  if (!elastic || !(overshoot > 1.0f)) return Evaluate(ease, t);
  t = std::clamp(t, 0.0f, 1.0f);
  if (t == 0.0f || t == 1.0f) return t;
  // The swing of amplitude a over period p starts s into its wave, so that it
  // still leaves 0 and ends at 1; a = 1 gives s = p / 4, the plain curves.
  const float a = overshoot;
  const float p = ease == Ease::InOutElastic ? 0.45f : 0.3f;
  // For a = 2 and p = 0.3, asin(0.5) is pi/6 and s is 0.025. OutElastic then starts at 2 *
  // sin(-pi/6) + 1 = 0.
  const float s = p / (2.0f * kPi) * std::asin(1.0f / a);
  const float w = 2.0f * kPi / p;
  switch (ease) {
    case Ease::InElastic:
      return -(a * std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t - 1.0f - s) * w));
    case Ease::OutElastic:
      return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * w) + 1.0f;
    default: {
      // InOutElastic runs over u from -1 to 1, with each half scaled to half height; both give 0.5
      // at u = 0.
      const float u = 2.0f * t - 1.0f;
      if (u < 0.0f) return -0.5f * (a * std::pow(2.0f, 10.0f * u) * std::sin((u - s) * w));
      return 0.5f * a * std::pow(2.0f, -10.0f * u) * std::sin((u - s) * w) + 1.0f;
    }
  }
}

float Easing::Evaluate(Ease ease, float t) {
  // Only the input is limited; Back and Elastic results may still leave 0..1.
  t = std::clamp(t, 0.0f, 1.0f);
  // Exact ends, whatever rounding the curve has: a finished tween lands on its target.
  if (t == 0.0f) return 0.0f;
  if (t == 1.0f) return 1.0f;
  return Curve(ease, t);
}

std::string_view Easing::Name(Ease ease) {
  const auto index = static_cast<std::size_t>(ease);
  // A value outside the table gets the name of the curve that Curve falls back to.
  return index < kNames.size() ? kNames[index] : "Linear";
}

std::optional<Ease> Easing::FromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    // The match is exact, including case. An unknown name gives nullopt and not Linear, so the
    // caller can tell the difference.
    if (kNames[i] == name) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

}  // namespace engine
