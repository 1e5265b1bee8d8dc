#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "services/ServicesTest.h"
#include "services/core/SceneSingleton.h"

namespace {

class Registry : public Orlumi::Tools::SceneSingleton<Registry> {
 public:
  static std::string FullTypeName() { return "Tests.Registry"; }
};

class SceneSingletonTest : public servicestest::ServicesTest {
 protected:
  void TearDown() override {
    Registry::Reset();
    ServicesTest::TearDown();
  }
};

// Other threads ask for the instance while the main thread quits: the quitting
// mark is read outside the lock, so it must be safe to read from any thread.
TEST_F(SceneSingletonTest, AskingFromAnotherThreadWhileTheApplicationQuitsIsSafe) {
  Registry* registry = Registry::Instance();
  ASSERT_NE(registry, nullptr);
  std::atomic<bool> sawNone{false};
  std::thread asker([&] {
    for (int i = 0; i < 20000 && !sawNone; ++i) {
      if (Registry::Instance() == nullptr) sawNone = true;
    }
  });
  registry->OnApplicationQuit();
  asker.join();
  EXPECT_TRUE(Registry::ApplicationIsQuitting());
  EXPECT_EQ(Registry::Instance(), nullptr);
}

}  // namespace
