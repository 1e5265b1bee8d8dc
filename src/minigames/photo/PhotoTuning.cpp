/*
 * Reads the photo tuning from the game section; Fields must list each key that Read asks for.
 */
#include "minigames/photo/PhotoTuning.h"

namespace Vantor {

const std::vector<std::string>& PhotoTuning::Fields() {
  static const std::vector<std::string> fields = {"photoGPECamStartPos"};
  return fields;
}

std::shared_ptr<const PhotoTuning> PhotoTuning::Read(const ContentReader& game) {
  auto record = std::make_shared<PhotoTuning>();
  game.Read("photoGPECamStartPos", record->photoGPECamStartPos);
  return record;
}

}  // namespace Vantor
