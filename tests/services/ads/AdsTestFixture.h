#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fakes/FakeAdMediationSdk.h"
#include "fakes/InMemoryPreferenceStore.h"
#include "fakes/RecordingAnalyticsProvider.h"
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

using fakes::RecordingAnalyticsProvider;
using fakes::SentEvent;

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
