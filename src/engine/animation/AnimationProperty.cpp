/*
 * Maps animation properties to their names in clip files and back, searching one table in both
 * directions.
 */
#include "engine/animation/AnimationProperty.h"

#include <array>
#include <utility>

namespace engine {

namespace {

// A property without a row here would be reported as "position" by AnimationPropertyName.
constexpr std::array<std::pair<std::string_view, AnimationProperty>, 6> kNames = {{
    {"position", AnimationProperty::Position},
    {"scale", AnimationProperty::Scale},
    {"rotation", AnimationProperty::Rotation},
    {"color", AnimationProperty::Color},
    {"alpha", AnimationProperty::Alpha},
    {"active", AnimationProperty::Active},
}};

}  // namespace

// Case matters: "Position" gives nullopt, which the loader turns into an error.
std::optional<AnimationProperty> ParseAnimationProperty(std::string_view name) {
  for (const auto& [text, property] : kNames) {
    if (text == name) return property;
  }
  return std::nullopt;
}

std::string_view AnimationPropertyName(AnimationProperty property) {
  for (const auto& [text, value] : kNames) {
    if (value == property) return text;
  }
  return "position";
}

}  // namespace engine
