#pragma once

#include "engine/core/ISystem.h"

namespace Vantor::Desktop {

class SimulatedAdNetwork;

// Moves the simulated ad network's clock on by the frame's real time: its
// loads and its countdowns run while game time stands still for an ad.
class AdNetworkSystem : public engine::ISystem {
 public:
  explicit AdNetworkSystem(SimulatedAdNetwork& network) : m_network(network) {}

  void OnUpdate() override;

 private:
  SimulatedAdNetwork& m_network;
};

}  // namespace Vantor::Desktop
