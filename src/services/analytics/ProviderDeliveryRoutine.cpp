#include "services/analytics/ProviderDeliveryRoutine.h"

#include <utility>

#include "services/analytics/AnalyticsCenter.h"

namespace Orlumi::Services::ExternalServices::Analytics {

ProviderDeliveryRoutine::ProviderDeliveryRoutine(std::string key, AnalyticsParameters parameters,
                                                 PROVIDERS provider)
    : m_key(std::move(key)), m_parameters(std::move(parameters)), m_provider(provider) {}

bool ProviderDeliveryRoutine::Step(const platform::IServicesHost& host) {
  if (m_nextTry && host.GameTime() < *m_nextTry) return false;
  AnalyticsCenter* center = AnalyticsCenter::Instance();
  if (!center) {
    // The center was dropped meanwhile: make one and try at the next frame.
    AnalyticsCenter::Init();
    m_nextTry.reset();
    return false;
  }
  IAnalyticsProvider* provider = center->FindProvider(m_provider);
  if (!provider) return true;  // the new center has no such provider: nowhere to go
  if (provider->IsReady()) {
    provider->SendEvent(m_key, m_parameters);
    return true;
  }
  m_nextTry = host.GameTime() + kPollSeconds;
  return false;
}

}  // namespace Orlumi::Services::ExternalServices::Analytics
