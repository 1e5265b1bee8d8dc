#pragma once

#include <functional>

#include "services/core/ARoutine.h"

namespace Orlumi::Tools {

// Calls the action, then ends one frame later.
class ActionRoutine : public ARoutine {
 public:
  explicit ActionRoutine(std::function<void()> action);
  bool Step(const platform::IServicesHost& host) override;

 private:
  std::function<void()> m_action;
  bool m_called = false;
};

}  // namespace Orlumi::Tools
