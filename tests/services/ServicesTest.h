#pragma once

#include <gtest/gtest.h>

#include "fakes/FakeServicesHost.h"
#include "fakes/InMemoryPreferenceStore.h"
#include "fakes/TestClock.h"
#include "services/analytics/AnalyticsCenter.h"
#include "services/analytics/GameEvents.h"
#include "services/core/MainThreadExecutor.h"
#include "services/core/ServicesHost.h"
#include "services/data/ABTesting.h"
#include "services/data/DataCache.h"
#include "services/data/DataSave.h"
#include "services/data/UserDataInfos.h"

namespace servicestest {

// A running fake game loop registered as the services' host, a preference
// store and a UTC clock under the data cache, and every class-wide piece of
// the services emptied around each test.
class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ForgetRun();
    Orlumi::Services::ExternalServices::Analytics::AnalyticsCenter::ClearProviderRegistrations();
    Orlumi::Tools::ServicesHost::Set(&host);
    Orlumi::Services::DevTools::Cache::DataCache::Configure(&store, &clock);
  }
  void TearDown() override {
    ForgetRun();
    Orlumi::Services::ExternalServices::Analytics::AnalyticsCenter::ClearProviderRegistrations();
    Orlumi::Services::DevTools::Cache::DataCache::Configure(nullptr, nullptr);
    Orlumi::Tools::ServicesHost::Set(nullptr);
  }

  // Plays a restart: everything in memory goes, the preference store stays.
  void NewRun() {
    ForgetRun();
    Orlumi::Services::DevTools::Cache::DataCache::Configure(&store, &clock);
  }

  fakes::FakeServicesHost host;
  fakes::InMemoryPreferenceStore store;
  fakes::TestClock clock{1'700'000'000'000};

 private:
  static void ForgetRun() {
    Orlumi::Tools::MainThreadExecutor::Shutdown();
    Orlumi::Services::ExternalServices::Analytics::AnalyticsCenter::Reset();
    Orlumi::Services::ExternalServices::Analytics::GameEvents::Reset();
    Orlumi::Services::CustomUserData::DataSave::ResetMemory();
    Orlumi::Services::MetaGame::UserDataInfos::Reset();
    Orlumi::ZIZ::ABTesting::ABTesting::Reset();
  }
};

}  // namespace servicestest
