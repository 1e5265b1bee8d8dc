#pragma once

#include <gtest/gtest.h>

#include "fakes/FakeServicesHost.h"
#include "services/core/MainThreadExecutor.h"
#include "services/core/ServicesHost.h"

namespace servicestest {

// A running fake game loop registered as the services' host, with the
// executor's class-wide queues emptied around each test.
class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Orlumi::Tools::MainThreadExecutor::Shutdown();
    Orlumi::Tools::ServicesHost::Set(&host);
  }
  void TearDown() override {
    Orlumi::Tools::MainThreadExecutor::Shutdown();
    Orlumi::Tools::ServicesHost::Set(nullptr);
  }

  fakes::FakeServicesHost host;
};

}  // namespace servicestest
