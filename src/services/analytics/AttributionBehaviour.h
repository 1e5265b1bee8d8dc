#pragma once

#include "platform/IAttributionSdk.h"
#include "platform/IHostObjectListener.h"

namespace Orlumi::Services::ExternalServices::Analytics {

// Reconnects the attribution SDK each time the application comes back from pause.
class AttributionBehaviour : public platform::IHostObjectListener {
 public:
  explicit AttributionBehaviour(platform::IAttributionSdk& sdk) : m_sdk(sdk) {}
  void OnApplicationPause(bool paused) override {
    if (!paused) m_sdk.Connect();
  }

 private:
  platform::IAttributionSdk& m_sdk;
};

}  // namespace Orlumi::Services::ExternalServices::Analytics
