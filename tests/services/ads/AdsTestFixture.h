#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fakes/FakeAdMediationSdk.h"
#include "fakes/InMemoryPreferenceStore.h"
#include "fakes/TestClock.h"
#include "platform/IClock.h"
#include "services/ServicesTest.h"
#include "services/ads/AdsCenter.h"
#include "services/ads/MediationAdsProvider.h"
#include "services/analytics/AnalyticsCenter.h"
#include "services/data/DataCache.h"
#include "services/data/DataSave.h"
#include "services/data/UserDataInfos.h"

namespace adstest {

namespace Ads = Orlumi::Services::ExternalServices::Ads;
namespace Analytics = Orlumi::Services::ExternalServices::Analytics;

struct SentEvent {
  std::string key;
  Analytics::AnalyticsParameters parameters;

  float Value() const {
    const auto* value = parameters.Find("value");
    return value ? static_cast<float>(Analytics::AnalyticsParameters::ToNumber(*value).value_or(0.0)) : 0.0f;
  }
  std::string Text(const std::string& name) const {
    const auto* value = parameters.Find(name);
    return value ? Analytics::AnalyticsParameters::ToText(*value) : std::string("<none>");
  }
};

// Catches what the game-stats provider would send.
class RecordingAnalyticsProvider : public Analytics::IAnalyticsProvider {
 public:
  explicit RecordingAnalyticsProvider(std::shared_ptr<std::vector<SentEvent>> sink)
      : m_sink(std::move(sink)) {}
  bool IsReady() const override { return true; }
  Analytics::PROVIDERS Provider() const override { return Analytics::PROVIDERS::GAME_STATS; }
  void Init() override {}
  void SendEvent(const std::string& key, const Analytics::AnalyticsParameters& parameters) override {
    m_sink->push_back({key, parameters});
  }

 private:
  std::shared_ptr<std::vector<SentEvent>> m_sink;
};

// The services running on a fake game loop over an in-memory preference store,
// with analytics events caught and the ads center's class-wide state cleared
// around each test.
class AdsTest : public servicestest::ServicesTest {
 protected:
  void SetUp() override {
    servicestest::ServicesTest::SetUp();
    ResetServices();
    Orlumi::Services::DevTools::Cache::DataCache::Configure(&store, &clock);
    Analytics::AnalyticsCenter::RegisterProvider(
        [events = events] { return std::make_unique<RecordingAnalyticsProvider>(events); });
  }
  void TearDown() override {
    ResetServices();
    servicestest::ServicesTest::TearDown();
  }

  // A new run of the application on the same device (preferences kept).
  void Restart() {
    Ads::AdsCenter::Shutdown();
    Orlumi::Services::CustomUserData::DataSave::ResetMemory();
    Orlumi::Services::DevTools::Cache::DataCache::Configure(&store, &clock);
  }

  // Events sent so far whose key is `key`.
  std::vector<SentEvent> EventsNamed(const std::string& key) const {
    std::vector<SentEvent> found;
    for (const auto& e : *events) {
      if (e.key == key) found.push_back(e);
    }
    return found;
  }

  fakes::InMemoryPreferenceStore store;
  fakes::TestClock clock{1'700'000'000'000};
  std::shared_ptr<std::vector<SentEvent>> events = std::make_shared<std::vector<SentEvent>>();

 private:
  static void ResetServices() {
    Ads::AdsCenter::Shutdown();
    Ads::MediationAdsProvider::OnRewardedSuccess().Clear();
    Analytics::AnalyticsCenter::Reset();
    Analytics::AnalyticsCenter::ClearProviderRegistrations();
    Orlumi::Services::CustomUserData::DataSave::ResetMemory();
    Orlumi::Services::MetaGame::UserDataInfos::Reset();
  }
};

}  // namespace adstest
