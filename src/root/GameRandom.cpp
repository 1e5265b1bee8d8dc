#include "root/GameRandom.h"

namespace Vantor {

std::mt19937& GameRandom::Engine() {
  static std::mt19937 engine{std::random_device{}()};
  return engine;
}

void GameRandom::Seed(std::uint64_t seed) {
  std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
  Engine().seed(sequence);
}

int GameRandom::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> draw(minInclusive, maxExclusive - 1);
  return draw(Engine());
}

}  // namespace Vantor
