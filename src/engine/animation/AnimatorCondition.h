#pragma once

#include <string>

namespace engine {

// Holds when the trigger `parameter` is set, or when the bool `parameter`
// equals `value`.
struct AnimatorCondition {
  std::string parameter;
  bool value = true;
};

}  // namespace engine
