#pragma once

#include <memory>

#include "platform/IHostObject.h"

namespace platform {

// Makes the overlay shown while an ad is fetched, from the game's template and
// under the layer it chose; destroying the handle removes it.
class ILoadingScreenFactory {
 public:
  virtual ~ILoadingScreenFactory() = default;
  virtual std::unique_ptr<IHostObject> Create() = 0;
};

}  // namespace platform
