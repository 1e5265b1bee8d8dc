#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "content/MiniGameType.h"
#include "content/SceneObjectTemplate.h"
#include "engine/core/Math.h"

namespace Vantor {

// One step of a case as authored: its kind, where its scene sits (the camera
// moves there when it starts), the kind's own values, and its scene layout.
struct MinigameTemplate {
  MiniGameType kind = MiniGameType::Choice;
  engine::Vec3 position{0.0f, 0.0f, 0.0f};
  // Validated against the kind's field table when loaded; each minigame reads
  // its own fields from here.
  nlohmann::json settings = nlohmann::json::object();
  std::vector<SceneObjectTemplate> layout;
};

}  // namespace Vantor
