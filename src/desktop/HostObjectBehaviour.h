#pragma once

#include "engine/core/Component.h"
#include "platform/IHostObjectListener.h"

namespace Vantor::Desktop {

class EngineServicesHost;

// The component on a scene object made for the services library. Its
// lifecycle hooks go straight to the services' listener; its frame hooks
// (physics step, frame, after frame) are driven by ServicesFrameSystem at
// their own points of the frame, for as long as the component is enabled.
class HostObjectBehaviour : public engine::Component {
 public:
  HostObjectBehaviour(EngineServicesHost& host, platform::IHostObjectListener* listener);

  platform::IHostObjectListener* Listener() const { return m_listener; }
  // The services let go of the object: nothing reaches the listener any more.
  void Detach() { m_listener = nullptr; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  EngineServicesHost& m_host;
  platform::IHostObjectListener* m_listener;
};

}  // namespace Vantor::Desktop
