#pragma once

#include <memory>
#include <string>

#include "platform/IAttributionSdk.h"
#include "platform/IHostObject.h"
#include "services/analytics/AttributionBehaviour.h"
#include "services/analytics/IAnalyticsProvider.h"

namespace Orlumi::Services::ExternalServices::Analytics {

// Forwards events to the install-attribution SDK, the value as text.
class AttributionProvider : public IAnalyticsProvider {
 public:
  // The device parameters the SDK may collect, in the order it is told.
  static const char* const kOptInParameters[13];

  // apiKey: the configured key (32 upper-case letters and digits).
  AttributionProvider(platform::IAttributionSdk& sdk, std::string apiKey);

  bool IsReady() const override { return true; }
  PROVIDERS Provider() const override { return PROVIDERS::ATTRIBUTION; }
  void Init() override;
  void SendEvent(const std::string& key, const AnalyticsParameters& parameters) override;

  static bool IsWellFormedKey(const std::string& apiKey);

 private:
  platform::IAttributionSdk& m_sdk;
  std::string m_apiKey;
  AttributionBehaviour m_behaviour;
  std::unique_ptr<platform::IHostObject> m_object;
};

}  // namespace Orlumi::Services::ExternalServices::Analytics
