#pragma once

#include "platform/IServicesHost.h"

namespace Orlumi::Tools {

// A timed routine: a small state machine advanced once per frame on the main
// thread (the services cannot use the engine's coroutines). Step is called when
// the routine starts and then once per frame until it returns true.
class ARoutine {
 public:
  virtual ~ARoutine() = default;
  virtual bool Step(const platform::IServicesHost& host) = 0;
};

}  // namespace Orlumi::Tools
