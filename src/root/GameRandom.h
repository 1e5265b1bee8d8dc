#pragma once

#include <cstdint>
#include <random>

namespace Vantor {

// The game's one source of chance (decoys, draws). Seeded once at start from
// --seed so that a run with the same seed, frame time and input repeats draw
// for draw; unseeded it starts from the device's entropy.
class GameRandom {
 public:
  static void Seed(std::uint64_t seed);
  // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  static std::mt19937& Engine();
};

}  // namespace Vantor
