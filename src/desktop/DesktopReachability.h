#pragma once

#include "platform/IReachability.h"

namespace Vantor::Desktop {

// A desktop is taken as online through its local network; `--offline` plays
// a phone with no signal, so the game's offline paths can be tried at a desk.
class DesktopReachability : public platform::IReachability {
 public:
  explicit DesktopReachability(bool offline) : m_offline(offline) {}

  Status Reachability() const override {
    return m_offline ? Status::NotReachable : Status::ReachableViaLocalAreaNetwork;
  }

 private:
  bool m_offline;
};

}  // namespace Vantor::Desktop
