#include "desktop/HostObjectBehaviour.h"

#include "desktop/EngineServicesHost.h"

namespace Vantor::Desktop {

HostObjectBehaviour::HostObjectBehaviour(EngineServicesHost& host, platform::IHostObjectListener* listener)
    : m_host(host), m_listener(listener) {}

void HostObjectBehaviour::OnEnable() { m_host.AddActive(*this); }

void HostObjectBehaviour::OnDisable() {
  m_host.RemoveActive(*this);
  if (m_listener != nullptr) m_listener->OnDisabled();
}

void HostObjectBehaviour::OnDestroy() {
  m_host.RemoveActive(*this);
  // The listener may delete itself here (the executor retires), so it is
  // forgotten first.
  platform::IHostObjectListener* listener = m_listener;
  m_listener = nullptr;
  if (listener != nullptr) listener->OnDestroyed();
}

void HostObjectBehaviour::OnApplicationPause(bool paused) {
  if (m_listener == nullptr) return;
  m_listener->OnApplicationPause(paused);
  // A phone loses the focus when it goes to the background; the engine has one signal for both.
  if (m_listener != nullptr) m_listener->OnApplicationFocus(!paused);
}

void HostObjectBehaviour::OnApplicationQuit() {
  if (m_listener != nullptr) m_listener->OnApplicationQuit();
}

}  // namespace Vantor::Desktop
