/*
 * Answers reachability queries with the status the test last set, initially a local area network.
 */
#pragma once

#include "platform/IReachability.h"

namespace fakes {

class FakeReachability : public platform::IReachability {
 public:
  Status status = Status::ReachableViaLocalAreaNetwork;
  Status Reachability() const override { return status; }
};

}  // namespace fakes
