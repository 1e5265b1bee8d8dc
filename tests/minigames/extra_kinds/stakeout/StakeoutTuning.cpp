/*
 * Names the one tuning field this kind adds and reads it from the game's content into a shared
 * read-only record.
 */
#include "minigames/extra_kinds/stakeout/StakeoutTuning.h"

namespace Vantor {

const std::vector<std::string>& StakeoutTuning::Fields() {
  static const std::vector<std::string> fields = {"stakeoutPatience"};
  return fields;
}

std::shared_ptr<const StakeoutTuning> StakeoutTuning::Read(const ContentReader& game) {
  auto record = std::make_shared<StakeoutTuning>();
  game.Read("stakeoutPatience", record->stakeoutPatience);
  return record;
}

}  // namespace Vantor
