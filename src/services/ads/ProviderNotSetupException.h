#pragma once

#include <stdexcept>

namespace Orlumi::Services::ExternalServices::Ads {

// An ad was requested from an ads center that has no provider.
class ProviderNotSetupException : public std::logic_error {
 public:
  ProviderNotSetupException()
      : std::logic_error(
            "YOU DO NOT SETUP ANY PROVIDER, DON'T TRY TO USE SOMETHING THAT DOESN'T EXIST. IT'S BAD") {}
};

}  // namespace Orlumi::Services::ExternalServices::Ads
