#pragma once

namespace platform {

// Whether the device can reach the internet right now.
class IReachability {
 public:
  virtual ~IReachability() = default;
  virtual bool IsReachable() const = 0;
};

}  // namespace platform
