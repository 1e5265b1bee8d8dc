#pragma once

#include <memory>
#include <string>
#include <vector>

#include "fakes/SentEvent.h"
#include "services/analytics/IAnalyticsProvider.h"

namespace fakes {

// Catches what the game-stats provider would send. The sink is shared: the
// analytics center may keep the provider after the test that made it.
class RecordingAnalyticsProvider : public Orlumi::Services::ExternalServices::Analytics::IAnalyticsProvider {
 public:
  explicit RecordingAnalyticsProvider(std::shared_ptr<std::vector<SentEvent>> sink)
      : m_sink(std::move(sink)) {}

  bool IsReady() const override { return true; }
  Orlumi::Services::ExternalServices::Analytics::PROVIDERS Provider() const override {
    return Orlumi::Services::ExternalServices::Analytics::PROVIDERS::GAME_STATS;
  }
  void Init() override {}
  void SendEvent(const std::string& key, const SentEvent::Parameters& parameters) override {
    m_sink->push_back({key, parameters});
  }

 private:
  std::shared_ptr<std::vector<SentEvent>> m_sink;
};

}  // namespace fakes
