#pragma once

#include <memory>

#include "platform/IGameStatsSdk.h"
#include "platform/IHostObject.h"
#include "services/analytics/IAnalyticsProvider.h"

namespace Orlumi::Services::ExternalServices::Analytics {

// Forwards events to the game-analytics SDK: "START_GAME" / "END_GAME" as
// progression events, "EARNED_RESOURCES" / "SPENT_RESOURCES" as resource
// events, anything else as a design event.
class GameStatsProvider : public IAnalyticsProvider {
 public:
  explicit GameStatsProvider(platform::IGameStatsSdk& sdk);

  bool IsReady() const override { return true; }
  PROVIDERS Provider() const override { return PROVIDERS::GAME_STATS; }
  void Init() override;
  void SendEvent(const std::string& key, const AnalyticsParameters& parameters) override;

 private:
  platform::IGameStatsSdk& m_sdk;
  std::unique_ptr<platform::IHostObject> m_object;
};

}  // namespace Orlumi::Services::ExternalServices::Analytics
