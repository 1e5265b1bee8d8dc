#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/IHostObject.h"
#include "platform/IHostObjectListener.h"

namespace platform {

// What the publisher's services library needs from the game loop that runs it:
// the frame clocks, the time scale, and scene objects that live across scene
// changes and hand their frame hooks to the services. All calls are made on the
// main thread.
class IServicesHost {
 public:
  virtual ~IServicesHost() = default;

  // Scaled seconds since start; stands still while the time scale is 0.
  virtual double GameTime() const = 0;
  // Unscaled seconds since start.
  virtual double RealTime() const = 0;
  virtual std::uint64_t FrameCount() const = 0;
  virtual float TimeScale() const = 0;
  virtual void SetTimeScale(float scale) = 0;

  // False before the loop runs and once the application is quitting.
  virtual bool IsApplicationRunning() const = 0;

  // A persistent scene object named `name` (hidden from scene views unless
  // `visible`) whose hooks go to `listener` (may be null) until the handle dies.
  virtual std::unique_ptr<IHostObject> CreatePersistentObject(const std::string& name, bool visible,
                                                              IHostObjectListener* listener) = 0;

  // The application's version string, as the stores show it.
  virtual std::string ApplicationVersion() const = 0;
};

}  // namespace platform
