#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/SdkParameters.h"

namespace platform {

// The social-network SDK, for its app events. It starts asynchronously: it
// reports itself initialised only some time after Init. Callbacks arrive on the
// main thread, from Poll.
class ISocialSdk {
 public:
  virtual ~ISocialSdk() = default;
  // onInitComplete when the start-up has finished; onHideGame(false) when the
  // SDK covers the game, onHideGame(true) when it uncovers it.
  virtual void Init(std::function<void()> onInitComplete,
                    std::function<void(bool isGameShown)> onHideGame) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;
  // valueToSum none when the event carries no value.
  virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                           const SdkParameters& parameters) = 0;
  // The SDK's per-frame hook, called on the main thread.
  virtual void Poll() = 0;
};

}  // namespace platform
