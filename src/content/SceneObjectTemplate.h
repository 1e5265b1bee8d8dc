#pragma once

#include <string>

#include "engine/core/Math.h"

namespace Vantor {

// One authored object of a minigame's scene: where it sits and what it shows.
// Positions are in world units relative to the minigame's position.
struct SceneObjectTemplate {
  std::string name;
  std::string picture;  // empty: an invisible anchor
  engine::Vec2 position{0.0f, 0.0f};
  float rotation = 0.0f;  // degrees, counter-clockwise
  engine::Vec2 scale{1.0f, 1.0f};
  int order = 0;  // drawing order among the minigame's objects
  bool active = true;
};

}  // namespace Vantor
