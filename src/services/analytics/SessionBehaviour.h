#pragma once

#include <memory>

#include "platform/IHostObject.h"
#include "platform/IHostObjectListener.h"

namespace Orlumi::Services::ExternalServices::Analytics {

// Times play sessions: a focus gain starts one, a focus loss reports its
// length as "session time". Lives on a persistent scene object.
class SessionBehaviour : public platform::IHostObjectListener {
 public:
  // On a persistent object made by the services host; none without a host.
  static std::unique_ptr<SessionBehaviour> CreatePersistent();

  void OnApplicationFocus(bool focused) override;

 private:
  std::unique_ptr<platform::IHostObject> m_object;
};

}  // namespace Orlumi::Services::ExternalServices::Analytics
