#pragma once

#include <stdexcept>

namespace Orlumi::Services::ExternalServices::Ads {

// No ad was loaded in time. Callers tell it apart from other failures by type.
class AdTimeoutException : public std::runtime_error {
 public:
  AdTimeoutException() : std::runtime_error("The operation has timed out.") {}
};

}  // namespace Orlumi::Services::ExternalServices::Ads
