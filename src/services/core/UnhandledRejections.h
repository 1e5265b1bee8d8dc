#pragma once

#include "services/core/PromiseError.h"
#include "util/Event.h"

namespace Orlumi::Tools {

// A rejection that reached the end of a chain (Done) with nobody to handle it.
// It is logged as an error and raised on onUnhandled, which tests and crash
// reporting listen to. Raising never throws into the code that settled the
// promise: that code is often an SDK callback that cannot deal with it.
class UnhandledRejections {
 public:
  static void Raise(const PromiseError& error);
  // Subscribe on the main thread at start-up; raised on whichever thread rejected.
  static Vantor::Utils::Event<const PromiseError&>& OnUnhandled();
};

}  // namespace Orlumi::Tools
