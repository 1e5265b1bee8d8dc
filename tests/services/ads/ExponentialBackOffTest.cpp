/*
 * Checks the retry timer behind failed loads. Failed starts a wait in game time, the end of the
 * wait runs the action with its repetition number, and each further failure makes the next wait
 * 1.5 times longer until the maximum is reached. The tests step the fake host and compare the
 * recorded calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "services/ServicesTest.h"
#include "services/ads/ExponentialBackOff.h"

namespace Orlumi::Tools::Class {
namespace {

// Records when (in game time) and with which repetition number the action ran.
struct Call {
  double gameTime;
  int repetition;
};

class ExponentialBackOffTest : public servicestest::ServicesTest {
 protected:
  std::vector<Call> calls;
  ExponentialBackOff* backOff = nullptr;
};

TEST_F(ExponentialBackOffTest, RetriesAfterGrowingWaitsThenGivesUp) {
  ExponentialBackOff b(
      [this](int repetition) {
        calls.push_back({host.GameTime(), repetition});
        // The action fails at once, so each retry starts the wait for the next one without help
        // from the test.
        backOff->Failed();
      },
      1.0f, 1.5f, 5);
  // Must be set before the host runs, because the action uses this pointer.
  backOff = &b;
  b.Failed();
  host.RunFor(12.0, 1.0 / 100.0);

  // The maximum of 5 counts failures, and the fifth one gives up, so only four retries run.
  ASSERT_EQ(calls.size(), 4u);
  // Waits of 1, 1.5, 2.25 and 3.375 s, each counted from the failure before it.
  const double expected[] = {1.0, 2.5, 4.75, 8.125};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(calls[i].gameTime, expected[i], 0.03) << "retry " << i + 1;
    EXPECT_EQ(calls[i].repetition, i + 1);
  }
  EXPECT_TRUE(b.HasFailed());
  EXPECT_FALSE(b.IsPending());
}

TEST_F(ExponentialBackOffTest, WaitsStandStillWhileTheGameIsPaused) {
  ExponentialBackOff b(
      [this](int repetition) {
        // Stores real time here, despite the field's name, to make the paused seconds visible.
        calls.push_back({host.RealTime(), repetition});
      },
      1.0f, 1.5f, 5);
  b.Failed();
  host.RunFor(0.5);
  host.SetTimeScale(0.0f);
  host.RunFor(10.0);
  EXPECT_TRUE(calls.empty());
  host.SetTimeScale(1.0f);
  // 0.5 + 0.45 = 0.95 s of game time is still short of the 1 s wait; the next 0.1 s completes it.
  host.RunFor(0.45);
  EXPECT_TRUE(calls.empty());
  host.RunFor(0.1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_NEAR(calls[0].gameTime, 11.0, 0.05);  // real time: 0.5 + 10 paused + 0.5
}

TEST_F(ExponentialBackOffTest, MaximumOfOneGivesUpAtTheFirstFailure) {
  ExponentialBackOff b(
      [this](int repetition) {
        calls.push_back({host.GameTime(), repetition});
      },
      1.0f, 1.5f, 1);
  b.Failed();
  host.RunFor(5.0);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(b.HasFailed());
}

TEST_F(ExponentialBackOffTest, SuccessRestoresTheFirstWaitButKeepsTheCount) {
  ExponentialBackOff b(
      [this](int repetition) {
        calls.push_back({host.GameTime(), repetition});
      },
      1.0f, 1.5f, 5);
  b.Failed();
  host.RunFor(1.1);
  b.Failed();
  // The wait now running is 1.5 s. CurrentDelay already gives the one after it, 1.5 * 1.5 = 2.25.
  EXPECT_FLOAT_EQ(b.CurrentDelay(), 2.25f);
  host.RunFor(1.6);
  b.Succeded();
  EXPECT_TRUE(b.HasSucceded());
  EXPECT_FLOAT_EQ(b.CurrentDelay(), 1.0f);
  // The count survives a success, so the next retry is number 3 although its wait is back to 1 s.
  EXPECT_EQ(b.NbRepeated(), 2);

  const double failedAt = host.GameTime();
  b.Failed();
  host.RunFor(1.1);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[2].repetition, 3);
  EXPECT_NEAR(calls[2].gameTime - failedAt, 1.0, 0.03);
}

TEST_F(ExponentialBackOffTest, ResetCancelsAWaitingRetry) {
  ExponentialBackOff b(
      [this](int repetition) {
        calls.push_back({host.GameTime(), repetition});
      },
      1.0f, 1.5f, 5);
  b.Failed();
  host.RunFor(0.5);
  b.Reset();
  host.RunFor(3.0);
  EXPECT_TRUE(calls.empty());
  // Unlike Succeded, Reset also clears the count.
  EXPECT_EQ(b.NbRepeated(), 0);
  EXPECT_TRUE(b.HasSucceded());
}

TEST_F(ExponentialBackOffTest, ABackOffDestroyedWhileWaitingNeverCallsBack) {
  {
    ExponentialBackOff b(
        [this](int repetition) {
          calls.push_back({host.GameTime(), repetition});
        },
        1.0f, 1.5f, 5);
    // The scope ends halfway through this wait, so the destructor has to cancel it.
    b.Failed();
    host.RunFor(0.5);
  }
  host.RunFor(3.0);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace Orlumi::Tools::Class
