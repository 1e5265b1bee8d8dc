#pragma once

#include <optional>
#include <string>

#include "services/analytics/AnalyticsParameters.h"
#include "services/analytics/IAnalyticsProvider.h"
#include "services/core/ARoutine.h"

namespace Orlumi::Services::ExternalServices::Analytics {

// Hands one event to one provider as soon as it is ready, trying again every
// 0.05 s of game time. The provider is looked up by flag at each try, so an
// event outlives a center replaced by Init.
class ProviderDeliveryRoutine : public Tools::ARoutine {
 public:
  static constexpr double kPollSeconds = 0.05;

  ProviderDeliveryRoutine(std::string key, AnalyticsParameters parameters, PROVIDERS provider);
  bool Step(const platform::IServicesHost& host) override;

 private:
  std::string m_key;
  AnalyticsParameters m_parameters;
  PROVIDERS m_provider;
  std::optional<double> m_nextTry;
};

}  // namespace Orlumi::Services::ExternalServices::Analytics
