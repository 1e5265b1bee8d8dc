#pragma once

#include <memory>
#include <string>

#include "platform/IHostObject.h"
#include "platform/ILoadingScreenFactory.h"

namespace fakes {

// Counts the loading overlays made and how many are on screen now.
class FakeLoadingScreenFactory : public platform::ILoadingScreenFactory {
 public:
  int created = 0;
  int alive = 0;

  std::unique_ptr<platform::IHostObject> Create() override;
};

}  // namespace fakes
