#pragma once

#include <cstdint>

namespace engine {

// Names one tween in the TweenManager's pool; stale once that tween ends.
struct TweenId {
  int index = -1;
  std::uint32_t generation = 0;
  friend bool operator==(const TweenId&, const TweenId&) = default;
};

}  // namespace engine
