/*
 * Reads the brush's tuning values from the game section over the defaults set in the record.
 */
#include "minigames/reveal_brush/RevealBrushTuning.h"

namespace Vantor {

// These names must match the keys Read uses; a new field goes in both.
const std::vector<std::string>& RevealBrushTuning::Fields() {
  static const std::vector<std::string> fields = {"revealBrushTime", "detectionRadius",
                                                  "revealGPEBrushStartPos"};
  return fields;
}

std::shared_ptr<const RevealBrushTuning> RevealBrushTuning::Read(const ContentReader& game) {
  auto record = std::make_shared<RevealBrushTuning>();
  game.Read("revealBrushTime", record->revealBrushTime);
  game.Read("detectionRadius", record->detectionRadius);
  game.Read("revealGPEBrushStartPos", record->revealGPEBrushStartPos);
  return record;
}

}  // namespace Vantor
