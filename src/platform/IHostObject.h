#pragma once

#include <string>

namespace platform {

// A scene object created for the services library. Destroying the handle
// destroys the object (at the end of the frame, like any destruction); a
// handle whose object the host already destroyed is released harmlessly.
class IHostObject {
 public:
  virtual ~IHostObject() = default;
  virtual const std::string& Name() const = 0;
  // True for objects in the persistent area that survives scene changes.
  virtual bool IsPersistent() const = 0;
};

}  // namespace platform
