#pragma once

namespace Vantor {

// A minigame kind's tuning, read from the game section of the configuration
// (game_config.json): each kind with tuning derives its typed record from this
// one, with its fallbacks as member defaults.
class AMinigameTuning {
 public:
  virtual ~AMinigameTuning() = default;
};

}  // namespace Vantor
