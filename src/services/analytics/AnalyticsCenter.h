#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/analytics/AnalyticsParameters.h"
#include "services/analytics/IAnalyticsProvider.h"

namespace Orlumi::Services::ExternalServices::Analytics {

// The one door for analytics events. Each event goes, as a private copy, to
// every provider whose flag is in the event's mask, at the earliest at the
// next update; a provider that is not ready yet gets it once it is (polled
// every 0.05 s of game time, without limit).
//
// Providers are registered by the host at start-up as factories, in the order
// the center discovers them (social, game stats, attribution).
class AnalyticsCenter {
 public:
  using ProviderFactory = std::function<std::unique_ptr<IAnalyticsProvider>()>;

  static void RegisterProvider(ProviderFactory factory);
  static void ClearProviderRegistrations();

  // A new center (providers created and started again), replacing the current one.
  static void Init();
  // The current center, or null before the first event or Init.
  static AnalyticsCenter* Instance();
  // Drops the center and its providers (application exit, tests).
  static void Reset();

  static void SendEvent(const std::string& key, PROVIDERS providersMask);
  static void SendEvent(const std::string& key, float value, PROVIDERS providersMask);
  static void SendEvent(const std::string& key, AnalyticsParameters parameters, PROVIDERS providersMask);
  // The parameter "value" is set to `value`, replacing one of that name.
  static void SendEvent(const std::string& key, float value, AnalyticsParameters parameters,
                        PROVIDERS providersMask);
  static void SendShowPage(const std::string& page);

  IAnalyticsProvider* FindProvider(PROVIDERS flag) const;
  std::size_t ProviderCount() const { return m_providers.size(); }

 private:
  AnalyticsCenter() = default;
  static AnalyticsCenter& EnsureInstance();
  static std::unique_ptr<AnalyticsCenter> Create();

  std::vector<std::pair<PROVIDERS, std::unique_ptr<IAnalyticsProvider>>> m_providers;
};

}  // namespace Orlumi::Services::ExternalServices::Analytics
