#pragma once

namespace platform {

// How the device reaches the internet right now.
class IReachability {
 public:
  enum class Status { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

  virtual ~IReachability() = default;
  virtual Status Reachability() const = 0;
  bool IsReachable() const { return Reachability() != Status::NotReachable; }
};

}  // namespace platform
