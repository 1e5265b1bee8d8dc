#pragma once

#include <stdexcept>

namespace Orlumi::Services::ExternalServices::Ads {

// For providers asked to work on a platform they do not serve.
class InactivePlatformException : public std::logic_error {
 public:
  InactivePlatformException() : std::logic_error("THE CURRENT PLATFORM IS NOT ACTIVE") {}
};

}  // namespace Orlumi::Services::ExternalServices::Ads
