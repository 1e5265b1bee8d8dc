#pragma once

#include <optional>
#include <string_view>

#include "engine/tween/Ease.h"

namespace engine {

// Evaluates the easing curves, and names them for content files ("OutBack").
class Easing {
 public:
  // `t` is the share of the tween's time gone, 0..1 (clamped).
  static float Evaluate(Ease ease, float t);
  // The elastic curves with an amplitude: `overshoot` above 1 swings further
  // past the end before settling (1, or less, is the plain curve). Other
  // curves ignore it.
  static float Evaluate(Ease ease, float t, float overshoot);
  static std::string_view Name(Ease ease);
  static std::optional<Ease> FromName(std::string_view name);
  static constexpr int kCount = static_cast<int>(Ease::InOutBounce) + 1;
};

}  // namespace engine
