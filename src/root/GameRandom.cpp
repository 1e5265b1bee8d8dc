#include "root/GameRandom.h"

#include <limits>
#include <string>

#include "engine/core/Log.h"

namespace Vantor {

void GameRandom::Seed(std::uint64_t seed) {
  s_seed = seed;
  s_engine.seed(seed);
}

std::uint64_t GameRandom::SeedFromDevice() {
  std::random_device device;
  const std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
  Seed(seed);
  engine::Log::Info("GameRandom - seed " + std::to_string(seed) + " (repeat this run with --seed)");
  return seed;
}

int GameRandom::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Draws past the last whole multiple of the span are redrawn, so every
  // value is exactly as likely as the others.
  const std::uint64_t limit =
      std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
  std::uint64_t draw = s_engine();
  while (draw >= limit) draw = s_engine();
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

}  // namespace Vantor
