#include "desktop/ServicesFrameSystem.h"

#include "desktop/EngineServicesHost.h"
#include "services/core/MainThreadExecutor.h"

namespace Vantor::Desktop {

void ServicesFrameSystem::OnEvents(std::span<const engine::InputEvent> /*events*/) {
  m_host.MarkRunning();
  // Work queued from other threads (SDK callbacks) needs an executor to drain
  // it, and only the main thread may make one.
  Orlumi::Tools::MainThreadExecutor::Instance();
}

void ServicesFrameSystem::OnFixedStep(float /*fixedDeltaTime*/) {
  m_host.ForEachListener([](platform::IHostObjectListener& listener) { listener.OnPhysicsStep(); });
}

void ServicesFrameSystem::OnUpdate() {
  m_host.ForEachListener([](platform::IHostObjectListener& listener) { listener.OnFrame(); });
}

void ServicesFrameSystem::OnAfterFrame() {
  m_host.ForEachListener([](platform::IHostObjectListener& listener) { listener.OnAfterFrame(); });
}

void ServicesFrameSystem::OnApplicationQuit() { m_host.MarkStopped(); }

}  // namespace Vantor::Desktop
