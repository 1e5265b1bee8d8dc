/*
 * Passes each frame's unscaled delta time to the simulated network's Update.
 */
#include "desktop/AdNetworkSystem.h"

#include "desktop/ads/SimulatedAdNetwork.h"
#include "engine/core/Time.h"

namespace Vantor::Desktop {

void AdNetworkSystem::OnUpdate() { m_network.Update(engine::Time::UnscaledDeltaTime()); }

}  // namespace Vantor::Desktop
