#pragma once

#include <optional>
#include <string_view>

namespace engine {

// What a clip's track changes on its target object. Position, scale and
// rotation (Euler degrees) are local; colour and alpha go through the object's
// IColorTarget (alpha also IAlphaTarget); active switches the object on or off.
enum class AnimationProperty { Position, Scale, Rotation, Color, Alpha, Active };

std::optional<AnimationProperty> ParseAnimationProperty(std::string_view name);
std::string_view AnimationPropertyName(AnimationProperty property);

}  // namespace engine
