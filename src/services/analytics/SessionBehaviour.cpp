/*
 * Passes the host's focus changes on to GameEvents, which is given the start time, so this class
 * keeps no timing state.
 */
#include "services/analytics/SessionBehaviour.h"

#include "services/analytics/GameEvents.h"
#include "services/core/ServicesHost.h"

namespace Orlumi::Services::ExternalServices::Analytics {

std::unique_ptr<SessionBehaviour> SessionBehaviour::CreatePersistent() {
  auto* host = Tools::ServicesHost::Get();
  if (!host) return nullptr;
  auto behaviour = std::make_unique<SessionBehaviour>();
  // The host gets the raw listener pointer; returning the unique_ptr moves ownership but not the
  // object, so that address stays valid.
  behaviour->m_object = host->CreatePersistentObject("SessionBehaviour", false, behaviour.get());
  return behaviour;
}

void SessionBehaviour::OnApplicationFocus(bool focused) {
  if (focused) {
    GameEvents::SetLastFocusTime(GameEvents::RealTimeNow());
    return;
  }
  GameEvents::SessionTimeEvent();
}

}  // namespace Orlumi::Services::ExternalServices::Analytics
