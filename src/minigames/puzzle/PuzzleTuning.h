#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/AMinigameTuning.h"
#include "content/ContentReader.h"
#include "engine/core/Math.h"

namespace Vantor {

// The Puzzle minigame's tuning, in the game section of game_config.json; a
// field the file leaves out keeps its default here.
class PuzzleTuning : public AMinigameTuning {
 public:
  float snappingDistance = 1.0f;  // distance from its place under which a released piece snaps, world units

  static const std::vector<std::string>& Fields();
  // Throws ContentError naming the file and field.
  static std::shared_ptr<const PuzzleTuning> Read(const ContentReader& game);
};

}  // namespace Vantor
