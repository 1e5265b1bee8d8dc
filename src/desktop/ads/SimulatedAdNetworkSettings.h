#pragma once

#include <cstdint>

namespace Vantor::Desktop {

// Tuning of the simulated ad network. fillRate is the chance that a load
// finds an ad (--ads-fill); the times are real-time seconds.
struct SimulatedAdNetworkSettings {
  double fillRate = 1.0;
  double loadLatencySeconds = 1.5;
  // A real network keeps trying to fill rewarded videos on its own; this is its pause.
  double rewardedRetrySeconds = 5.0;
  int adSeconds = 5;
  std::uint32_t seed = 0;
};

}  // namespace Vantor::Desktop
