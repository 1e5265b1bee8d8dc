/*
 * Moves a component through its life: awake, live, started, destroyed. RefreshLive compares what
 * the flags and the hierarchy call for with m_live and fires OnEnable or OnDisable on a change, so
 * whatever alters one of those inputs has to call it afterwards. Routines can start only while the
 * component is live, and the scene manager's scheduler runs them.
 */
#include "engine/core/Component.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace engine {

Component::Component() : m_gameObject(GameObject::s_constructing) {
  if (m_gameObject == nullptr) {
    throw std::logic_error("Component - components are created with GameObject::AddComponent<T>()");
  }
}

Component::~Component() = default;

Transform& Component::GetTransform() const { return m_gameObject->GetTransform(); }
const std::string& Component::Name() const { return m_gameObject->Name(); }
const std::string& Component::Tag() const { return m_gameObject->Tag(); }

void Component::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  RefreshLive();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!m_live || m_destroying) {
    Log::Warning("Component - a routine cannot start on \"" + Name() + "\": it is not active and enabled");
    return {};
  }
  return m_gameObject->GetScene().Manager().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine) {
  m_gameObject->GetScene().Manager().Routines().Stop(routine);
}

void Component::StopAllRoutines() {
  if (m_routineCount == 0) return;
  m_gameObject->GetScene().Manager().Routines().StopAll(*this);
}

void Component::DoAwake() {
  if (m_awoken) return;
  m_awoken = true;
  Awake();
}

void Component::RefreshLive() {
  const bool shouldBeLive =
      m_enabled && m_awoken && !m_destroying && !m_destroyed && m_gameObject->ActiveInHierarchy();
  if (shouldBeLive == m_live) return;
  // Set first, so OnEnable can already start routines.
  m_live = shouldBeLive;
  if (m_live) {
    OnEnable();
    // m_live is read again because OnEnable may have disabled the component itself.
    if (!m_started && m_live && m_registryIndex >= 0) m_gameObject->GetScene().Manager().QueueStart(*this);
    return;
  }
  StopAllRoutines();
  OnDisable();
}

void Component::DoStart() {
  m_started = true;
  Start();
}

void Component::DoDestroy() {
  if (m_destroyed) return;
  if (m_live) {
    // Cleared before OnDisable, so a routine started from that hook is refused.
    m_live = false;
    StopAllRoutines();
    OnDisable();
  }
  StopAllRoutines();
  m_destroyed = true;
  // A component that never awoke hears no OnDestroy.
  if (m_awoken) OnDestroy();
  m_gameObject->GetScene().Manager().Unregister(*this);
}

}  // namespace engine
