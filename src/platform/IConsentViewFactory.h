#pragma once

#include <memory>

#include "platform/IConsentView.h"

namespace platform {

// Makes a consent popup from the game's template, under the layer the game
// chose for it.
class IConsentViewFactory {
 public:
  virtual ~IConsentViewFactory() = default;
  virtual std::unique_ptr<IConsentView> Create() = 0;
};

}  // namespace platform
