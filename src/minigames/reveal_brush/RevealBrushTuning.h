#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/AMinigameTuning.h"
#include "content/ContentReader.h"
#include "engine/core/Math.h"

namespace Vantor {

// The RevealBrush minigame's tuning, in the game section of game_config.json; a
// field the file leaves out keeps its default here.
class RevealBrushTuning : public AMinigameTuning {
 public:
  float revealBrushTime = 1.75f;                          // seconds of brushing that fully reveal a trace
  float detectionRadius = 0.8f;                           // reach of the brush tip, world units
  engine::Vec3 revealGPEBrushStartPos{0.0f, 0.0f, 0.0f};  // where the brush rests

  static const std::vector<std::string>& Fields();
  // Throws ContentError naming the file and field.
  static std::shared_ptr<const RevealBrushTuning> Read(const ContentReader& game);
};

}  // namespace Vantor
