#pragma once

#include "platform/IServicesHost.h"

namespace Orlumi::Tools {

// The game loop the services run in. The host registers itself once at
// start-up, on the main thread; that thread is then the services' main thread.
class ServicesHost {
 public:
  // Non-owning; null detaches (the host is going away).
  static void Set(platform::IServicesHost* host);
  static platform::IServicesHost* Get();
  // True on the thread that registered the host.
  static bool IsMainThread();
};

}  // namespace Orlumi::Tools
