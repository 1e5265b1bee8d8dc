/*
 * Logs a rejection, then passes it to the subscribers of one process-wide event.
 */
#include "services/core/UnhandledRejections.h"

#include <mutex>

#include "services/core/Log.h"

namespace Orlumi::Tools {

void UnhandledRejections::Raise(const PromiseError& error) {
  static std::mutex raiseMutex;
  Log::Error("Promise - Unhandled rejection: " + error.Message());
  // Several threads may reject at once; handlers run for one rejection at a time.
  std::lock_guard lock(raiseMutex);
  OnUnhandled().Invoke(error);
}

Vantor::Utils::Event<const PromiseError&>& UnhandledRejections::OnUnhandled() {
  static Vantor::Utils::Event<const PromiseError&> event;
  return event;
}

}  // namespace Orlumi::Tools
