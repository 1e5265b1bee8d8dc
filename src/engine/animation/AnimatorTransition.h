#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimatorCondition.h"

namespace engine {

// A move from one state (or from any state, when `from` is empty) to another,
// taken at once when every condition holds and, with an exit time, once the
// state has played that share of its clip (1 = to its end).
struct AnimatorTransition {
  std::string from;
  std::string to;
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exitTime;
  // For transitions from any state: may it restart the state it leads to?
  bool canTransitionToSelf = false;
};

}  // namespace engine
