#pragma once

#include "platform/ISocialSdk.h"
#include "services/analytics/IAnalyticsProvider.h"
#include "services/analytics/SocialSdkWrapper.h"

namespace Orlumi::Services::ExternalServices::Analytics {

// Forwards events as app events of the social-network SDK. A key
// "name:second:third" logs the app event "name" with "name" = "second" and
// "key2" = "third"; the parameter "value" becomes the value to sum.
class SocialAnalyticsProvider : public IAnalyticsProvider {
 public:
  explicit SocialAnalyticsProvider(platform::ISocialSdk& sdk);

  bool IsReady() const override { return m_wrapper.IsInitialized(); }
  PROVIDERS Provider() const override { return PROVIDERS::SOCIAL; }
  void Init() override { m_wrapper.Init(); }
  void SendEvent(const std::string& key, const AnalyticsParameters& parameters) override;

 private:
  platform::ISocialSdk& m_sdk;
  SocialSdkWrapper m_wrapper;
};

}  // namespace Orlumi::Services::ExternalServices::Analytics
