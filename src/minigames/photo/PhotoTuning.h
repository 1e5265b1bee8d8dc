#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/AMinigameTuning.h"
#include "content/ContentReader.h"
#include "engine/core/Math.h"

namespace Vantor {

// The Photo minigame's tuning, in the game section of game_config.json; a
// field the file leaves out keeps its default here.
class PhotoTuning : public AMinigameTuning {
 public:
  engine::Vec3 photoGPECamStartPos{0.0f, 0.0f, 0.0f};  // where the viewfinder starts

  static const std::vector<std::string>& Fields();
  // Throws ContentError naming the file and field.
  static std::shared_ptr<const PhotoTuning> Read(const ContentReader& game);
};

}  // namespace Vantor
