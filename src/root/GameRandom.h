#pragma once

#include <cstdint>
#include <random>

namespace Vantor {

// The one source of the game's random draws (offers, the true choice, decoys,
// the built-in player). Seeded once at start from --seed, so a run with the
// same seed, fixed frame time and input journal repeats draw for draw; without
// a seed it starts from the device's entropy and logs the seed it took, so any
// run can be repeated. Everything is drawn on the main thread.
class GameRandom {
 public:
  static void Seed(std::uint64_t seed);
  // A fresh seed from the device; returns it.
  static std::uint64_t SeedFromDevice();
  static std::uint64_t CurrentSeed() { return s_seed; }

  // An integer drawn uniformly from [minInclusive, maxExclusive); minInclusive
  // when the range is empty. The same seed gives the same draws on every
  // platform (no standard-library distribution is involved).
  static int Range(int minInclusive, int maxExclusive);

 private:
  inline static std::uint64_t s_seed = 0;
  inline static std::mt19937_64 s_engine{0};
};

}  // namespace Vantor
