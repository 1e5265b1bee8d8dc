#pragma once

#include <functional>

#include "services/core/ARoutine.h"

namespace Orlumi::Tools {

// Waits until the condition holds, testing it once per frame (and at once).
class WaitUntilRoutine : public ARoutine {
 public:
  explicit WaitUntilRoutine(std::function<bool()> condition);
  bool Step(const platform::IServicesHost& host) override;

 private:
  std::function<bool()> m_condition;
};

}  // namespace Orlumi::Tools
