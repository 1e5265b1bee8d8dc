/*
 * Answers the services library from the engine's clocks and scenes, and keeps the list of enabled
 * host objects. CreatePersistentObject builds a scene object whose behaviour joins that list when
 * enabled and leaves it when disabled or destroyed. ForEachListener walks a copy of the list made
 * by Snapshot. Behaviours hold the host by reference, so it has to outlive them.
 */
#include "desktop/EngineServicesHost.h"

#include <algorithm>

#include "desktop/EngineHostObject.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "services/core/ServicesHost.h"

namespace Vantor::Desktop {

EngineServicesHost::EngineServicesHost(std::string version) : m_version(std::move(version)) {
  Orlumi::Tools::ServicesHost::Set(this);
}

EngineServicesHost::~EngineServicesHost() {
  // Another host may have been set since; clearing the slot then would take that one away from the
  // services.
  if (Orlumi::Tools::ServicesHost::Get() == this) Orlumi::Tools::ServicesHost::Set(nullptr);
}

double EngineServicesHost::GameTime() const { return engine::Time::GameTime(); }

double EngineServicesHost::RealTime() const { return engine::Time::RealtimeSinceStartup(); }

std::uint64_t EngineServicesHost::FrameCount() const { return engine::Time::FrameCount(); }

float EngineServicesHost::TimeScale() const { return engine::Time::TimeScale(); }

void EngineServicesHost::SetTimeScale(float scale) { engine::Time::SetTimeScale(scale); }

bool EngineServicesHost::IsApplicationRunning() const {
  const engine::Application* application = engine::Application::TryCurrent();
  return m_running && application != nullptr && !application->IsQuitting();
}

std::unique_ptr<platform::IHostObject> EngineServicesHost::CreatePersistentObject(
    const std::string& name, bool /*visible*/, platform::IHostObjectListener* listener) {
  // Our engine has no editor views to hide objects from, so `visible` changes nothing.
  engine::SceneManager* scenes = engine::SceneManager::TryGet();
  // The caller still gets a handle, but an empty one: Object() gives null and the listener gets no
  // hooks.
  if (scenes == nullptr) {
    engine::Log::Warning("EngineServicesHost - no scenes to hold \"" + name + "\"");
    return std::make_unique<EngineHostObject>(name, nullptr, nullptr);
  }
  engine::GameObject& object = scenes->PersistentScene().CreateObject(name);
  auto& behaviour = object.AddComponent<HostObjectBehaviour>(*this, listener);
  return std::make_unique<EngineHostObject>(name, &object, &behaviour);
}

void EngineServicesHost::AddActive(HostObjectBehaviour& behaviour) {
  // A second entry would call the same listener twice per hook.
  if (std::find(m_active.begin(), m_active.end(), &behaviour) == m_active.end())
    m_active.push_back(&behaviour);
}

void EngineServicesHost::RemoveActive(HostObjectBehaviour& behaviour) { std::erase(m_active, &behaviour); }

void EngineServicesHost::Snapshot() {
  m_snapshot.clear();
  // Handles, not raw pointers, so a component destroyed by an earlier hook reads as null in
  // ForEachListener.
  for (HostObjectBehaviour* behaviour : m_active) m_snapshot.emplace_back(behaviour);
}

}  // namespace Vantor::Desktop
