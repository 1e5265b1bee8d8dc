#pragma once

#include <string>

#include "services/analytics/AnalyticsParameters.h"

namespace fakes {

// One analytics event as a provider received it.
struct SentEvent {
  using Parameters = Orlumi::Services::ExternalServices::Analytics::AnalyticsParameters;

  std::string key;
  Parameters parameters;

  // The "value" parameter as a number, 0 when it is missing.
  float Value() const {
    const auto* value = parameters.Find("value");
    return value ? static_cast<float>(Parameters::ToNumber(*value).value_or(0.0)) : 0.0f;
  }
  std::string Text(const std::string& name) const {
    const auto* value = parameters.Find(name);
    return value ? Parameters::ToText(*value) : std::string("<none>");
  }
};

}  // namespace fakes
