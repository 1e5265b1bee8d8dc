#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "platform/IServicesHost.h"

namespace Vantor::Desktop {

class HostObjectBehaviour;

// The services library's view of our engine: the engine's clocks and time
// scale, and objects in the persistent area (they survive every scene change)
// whose hooks reach the services. Registers itself as the services' host for
// its lifetime; ServicesFrameSystem drives the objects' frame hooks.
class EngineServicesHost : public platform::IServicesHost {
 public:
  explicit EngineServicesHost(std::string version);
  ~EngineServicesHost() override;
  EngineServicesHost(const EngineServicesHost&) = delete;
  EngineServicesHost& operator=(const EngineServicesHost&) = delete;

  double GameTime() const override;
  double RealTime() const override;
  std::uint64_t FrameCount() const override;
  float TimeScale() const override;
  void SetTimeScale(float scale) override;
  bool IsApplicationRunning() const override;
  std::unique_ptr<platform::IHostObject> CreatePersistentObject(
      const std::string& name, bool visible, platform::IHostObjectListener* listener) override;
  std::string ApplicationVersion() const override { return m_version; }

  // The frame loop has started (set by ServicesFrameSystem on the first frame).
  void MarkRunning() { m_running = true; }
  void MarkStopped() { m_running = false; }

  // Objects enabled now, in the order they were enabled.
  void AddActive(HostObjectBehaviour& behaviour);
  void RemoveActive(HostObjectBehaviour& behaviour);
  std::size_t ActiveCount() const { return m_active.size(); }

  // Calls `hook` on the listener of each enabled object. Objects made or
  // destroyed by a hook are seen from the next call on.
  template <typename Hook>
  void ForEachListener(Hook&& hook);

 private:
  void Snapshot();

  std::string m_version;
  bool m_running = false;
  std::vector<HostObjectBehaviour*> m_active;
  std::vector<engine::Handle<HostObjectBehaviour>> m_snapshot;
};

}  // namespace Vantor::Desktop

#include "desktop/HostObjectBehaviour.h"

namespace Vantor::Desktop {

template <typename Hook>
void EngineServicesHost::ForEachListener(Hook&& hook) {
  if (m_active.empty()) return;
  Snapshot();
  // A hook may destroy or disable another object (or itself): check each one
  // again just before its turn.
  for (std::size_t i = 0; i < m_snapshot.size(); ++i) {
    HostObjectBehaviour* behaviour = m_snapshot[i].Get();
    if (behaviour == nullptr || !behaviour->IsActiveAndEnabled()) continue;
    if (platform::IHostObjectListener* listener = behaviour->Listener()) hook(*listener);
  }
  m_snapshot.clear();
}

}  // namespace Vantor::Desktop
