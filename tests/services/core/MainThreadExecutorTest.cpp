/*
 * Hands actions and routines to MainThreadExecutor, from the test's thread and from others, and
 * checks when they run, in what order and how often. The test's thread is the main thread, and
 * host.Frame plays one turn of the main loop, in which the physics, update and after-frame queues
 * are drained at separate points. The executor lives on a host object that Instance finds or
 * creates. Queued work does not belong to that object, so it outlasts one executor and is run by
 * the next.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "services/ServicesTest.h"
#include "services/core/DelayRoutine.h"
#include "services/core/MainThreadExecutor.h"

using Orlumi::Tools::DelayRoutine;
using Orlumi::Tools::MainThreadExecutor;

namespace {

class MainThreadExecutorTest : public servicestest::ServicesTest {};

}  // namespace

TEST_F(MainThreadExecutorTest, ActionsFromTwoThreadsRunAtTheNextUpdateInQueueOrder) {
  std::vector<std::string> ran;
  // Made on the main thread first, which leaves the other threads nothing to do but queue.
  MainThreadExecutor::Instance();
  std::thread first([&] { MainThreadExecutor::ExecuteOnFrame([&] { ran.push_back("first"); }); });
  // Joining before the second thread starts fixes the queue order; otherwise either action could
  // come first.
  first.join();
  std::thread second([&] { MainThreadExecutor::ExecuteOnFrame([&] { ran.push_back("second"); }); });
  second.join();
  EXPECT_TRUE(ran.empty());

  host.Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST_F(MainThreadExecutorTest, ManyThreadsQueueAtOnceAndEveryActionRunsOnceInItsThreadsOrder) {
  constexpr int kThreads = 4;
  constexpr int kPerThread = 2000;
  MainThreadExecutor::Instance();
  // Sized before the threads start, so the inner lists never move while actions refer to them.
  std::vector<std::vector<int>> seen(kThreads);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) {
        // Touches only `seen[t]`, and only on the main thread.
        MainThreadExecutor::ExecuteOnFrame([&seen, t, i] { seen[t].push_back(i); });
        // Fills a second queue at the same time, to mix the two kinds of queueing.
        if (i % 3 == 0) MainThreadExecutor::ExecuteAfterFrame([] {});
      }
    });
  }
  // Drain while the producers are still queueing.
  while (true) {
    host.Frame();
    std::size_t total = 0;
    // Reading the lists needs no lock: the actions that write them run inside host.Frame, on this
    // same thread.
    for (auto& s : seen) total += s.size();
    // All actions have run when the sum reaches 4 * 2000 = 8000. The threads are joined after this
    // loop, so that frames and queueing overlap.
    if (total == kThreads * kPerThread) break;
  }
  for (auto& thread : threads) thread.join();
  for (const auto& s : seen) {
    ASSERT_EQ(s.size(), static_cast<std::size_t>(kPerThread));
    // Value i must stand at place i, which proves the order within one thread. No order between
    // threads is promised.
    for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(s[i], i);
  }
}

TEST_F(MainThreadExecutorTest, QueuesDrainAtTheirOwnPointOfTheFrame) {
  std::vector<std::string> order;
  MainThreadExecutor::ExecuteAfterFrame([&] { order.push_back("after"); });
  MainThreadExecutor::ExecuteOnFrame([&] {
    order.push_back("frame");
    // Queued during a batch: waits for the next frame.
    MainThreadExecutor::ExecuteOnFrame([&] { order.push_back("next frame"); });
  });
  MainThreadExecutor::ExecuteOnPhysicsStep([&] { order.push_back("physics"); });
  host.Frame();
  // The actions were queued in the opposite order, so the order seen here comes from the frame and
  // not from the queueing.
  EXPECT_EQ(order, (std::vector<std::string>{"physics", "frame", "after"}));
  host.Frame();
  EXPECT_EQ(order.back(), "next frame");
}

TEST_F(MainThreadExecutorTest, MissingActionIsAnArgumentErrorNamingIt) {
  try {
    MainThreadExecutor::ExecuteOnFrame(nullptr);
    // FAIL leaves the test at once; it is reached only if the call did not throw.
    FAIL() << "no error";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "action");
  }
}

TEST_F(MainThreadExecutorTest, AFailingActionDoesNotCostTheOthersTheirTurn) {
  int ran = 0;
  MainThreadExecutor::ExecuteOnFrame([] { throw std::runtime_error("boom"); });
  MainThreadExecutor::ExecuteOnFrame([&] { ++ran; });
  // The exception must not leave the frame, and the action queued after the failing one still runs
  // in it.
  host.Frame();
  EXPECT_EQ(ran, 1);
}

TEST_F(MainThreadExecutorTest, LivesOnOnePersistentObjectAndIsRecreatedAfterBeingDisabled) {
  // Asking this creates no executor, so it can be used to look without side effects.
  EXPECT_FALSE(MainThreadExecutor::AlreadyInstantiated());
  MainThreadExecutor* first = MainThreadExecutor::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(MainThreadExecutor::Instance(), first);
  ASSERT_EQ(host.Objects().size(), 1u);
  // The object's name is spelled differently from the class, and DisableObject below finds the
  // object by this spelling.
  EXPECT_EQ(host.Objects()[0]->name, "MainThreadExecuter");
  EXPECT_FALSE(host.Objects()[0]->visible);

  int ran = 0;
  MainThreadExecutor::ExecuteOnFrame([&] { ++ran; });
  host.DisableObject("MainThreadExecuter");
  host.Frame();
  EXPECT_EQ(ran, 0);  // queued work is kept for the next executor

  ASSERT_NE(MainThreadExecutor::Instance(), nullptr);
  // The disabled object no longer counts as alive, so the new executor stands alone.
  EXPECT_EQ(host.AliveObjectCount(), 1u);
  host.Frame();
  EXPECT_EQ(ran, 1);
}

TEST_F(MainThreadExecutorTest, NoExecutorWithoutARunningApplication) {
  host.SetRunning(false);
  // Callers must expect null while the application is not running; no host object is made either.
  EXPECT_EQ(MainThreadExecutor::Instance(), nullptr);
  EXPECT_TRUE(host.Objects().empty());
}

TEST_F(MainThreadExecutorTest, QueuedRoutineStartsAtTheNextUpdate) {
  // Traced with frames of 0.5 s: the first starts the routine and does not count towards its
  // delay, the second brings it to 0.5, and the third to 1.0, where it ends.
  MainThreadExecutor::ExecuteRoutine(std::make_unique<DelayRoutine>(1.0, DelayRoutine::Clock::Game));
  auto& routines = MainThreadExecutor::Instance()->Routines();
  EXPECT_EQ(routines.RunningCount(), 0u);
  host.Frame(0.5);
  EXPECT_EQ(routines.RunningCount(), 1u);
  host.Frame(0.5);
  EXPECT_EQ(routines.RunningCount(), 1u);
  host.Frame(0.5);
  EXPECT_EQ(routines.RunningCount(), 0u);
}
