/*
 * Settles promises on the main thread or another one and checks when PromiseExtensions runs the
 * follow-up and what its result promise becomes. Follow-ups go through the queues of
 * MainThreadExecutor, so a test advances the host before it expects them to have run.
 * ThenInMainThread uses the update step and passes a rejection on without waiting for a frame,
 * while CatchInMainThread holds the rejection back until its handler has run in the after-frame
 * step.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "services/ServicesTest.h"
#include "services/core/PromiseExtensions.h"

using Orlumi::Tools::MainThreadExecutor;
using Orlumi::Tools::Promise;
using Orlumi::Tools::PromiseError;
using Orlumi::Tools::PromiseState;
using Orlumi::Tools::Extensions::PromiseExtensions;

namespace {

class PromiseExtensionsTest : public servicestest::ServicesTest {};

// Catch calls back at once on a promise already rejected, so the message is there on return. The
// text stays empty if there is no rejection.
template <typename T>
std::string ErrorOf(const Promise<T>& promise) {
  std::string message;
  promise.Catch([&](const PromiseError& e) { message = e.Message(); });
  return message;
}

}  // namespace

TEST_F(PromiseExtensionsTest, AlreadyResolvedSourceRunsTheActionAtTheNextUpdate) {
  int seen = 0;
  // Even a source that is already resolved does not run the action inside this call, so callers
  // can rely on it running later.
  auto result = PromiseExtensions::ThenInMainThread(Promise<int>::Resolved(5), [&](int v) { seen = v; });
  EXPECT_EQ(seen, 0);
  EXPECT_TRUE(result.IsPending());
  host.Frame();
  EXPECT_EQ(seen, 5);
  int passed = 0;
  // The action returns nothing, so the result carries the source's own 5.
  result.Then([&](int v) { passed = v; });
  EXPECT_EQ(passed, 5);
}

TEST_F(PromiseExtensionsTest, SourceSettledOnAnotherThreadContinuesOnTheMainThread) {
  MainThreadExecutor::Instance();
  Promise<std::string> source;
  std::thread::id ranOn;
  // This follow-up returns a promise, and the result settles with it.
  auto result = PromiseExtensions::ThenInMainThread(source, [&](const std::string&) {
    ranOn = std::this_thread::get_id();
    return Promise<int>::Resolved(3);
  });
  // The thread works on a copy. Copies share one state, so resolving it settles the source seen by
  // the test.
  std::thread sdk([source]() mutable { source.Resolve("loaded"); });
  sdk.join();
  // The source is resolved by now, but the follow-up still waits for the main thread's next
  // update.
  EXPECT_TRUE(result.IsPending());
  host.Frame();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_EQ(result.GetState(), PromiseState::Resolved);
}

TEST_F(PromiseExtensionsTest, RejectedSourceRejectsAtOnceAndNeverCallsTheFollowUp) {
  bool called = false;
  auto result = PromiseExtensions::ThenInMainThread(Promise<void>::Rejected(PromiseError("no network")), [&] {
    called = true;
    return Promise<int>::Resolved(1);
  });
  EXPECT_EQ(result.GetState(), PromiseState::Rejected);
  EXPECT_EQ(ErrorOf(result), "no network");
  // Two further frames show that the follow-up was dropped and not just late.
  host.Frames(2);
  EXPECT_FALSE(called);
}

TEST_F(PromiseExtensionsTest, ChainCarriesARejectionFromAFollowUpPromiseAcrossTheHop) {
  Promise<int> inner;
  auto result = PromiseExtensions::ThenInMainThread(Promise<int>::Resolved(1), [&](int) {
                  // Still pending when it is returned, so the frame runs the follow-up but leaves
                  // the result open. Rejecting inner later travels through the chained Then, whose
                  // v + 1 is never computed.
                  return inner;
                }).Then([](int v) { return v + 1; });
  host.Frame();
  EXPECT_TRUE(result.IsPending());
  inner.Reject(PromiseError("ad closed early"));
  EXPECT_EQ(ErrorOf(result), "ad closed early");
}

TEST_F(PromiseExtensionsTest, ThrowingActionOnTheMainThreadRejectsTheResult) {
  // The exception is caught where the action runs, and its text becomes the message of the
  // rejection.
  auto result = PromiseExtensions::ThenInMainThread(Promise<int>::Resolved(1),
                                                    [](int) { throw std::runtime_error("corrupt"); });
  host.Frame();
  EXPECT_EQ(ErrorOf(result), "corrupt");
}

TEST_F(PromiseExtensionsTest, CatchInMainThreadRunsInTheAfterFrameStepThenRejects) {
  std::vector<std::string> order;
  auto result =
      PromiseExtensions::CatchInMainThread(Promise<int>::Rejected(PromiseError("timeout")),
                                           [&](const PromiseError& e) { order.push_back(e.Message()); });
  // Queued after the handler but run before it, because the update step comes earlier in the frame
  // than the after-frame step.
  MainThreadExecutor::ExecuteOnFrame([&] { order.push_back("update"); });
  EXPECT_TRUE(result.IsPending());
  host.Frame();
  EXPECT_EQ(order, (std::vector<std::string>{"update", "timeout"}));
  EXPECT_EQ(ErrorOf(result), "timeout");

  // With nothing to catch, the value passes straight through and no frame is needed.
  auto passed = PromiseExtensions::CatchInMainThread(Promise<int>::Resolved(4), [](const PromiseError&) {});
  EXPECT_EQ(passed.GetState(), PromiseState::Resolved);
}

TEST_F(PromiseExtensionsTest, FinallyInMainThreadQueuesTheActionOnEitherOutcome) {
  int calls = 0;
  // The returned promise is not kept; the action is queued all the same.
  PromiseExtensions::FinallyInMainThread(Promise<int>::Resolved(1), [&] { ++calls; });
  auto failed =
      PromiseExtensions::FinallyInMainThread(Promise<void>::Rejected(PromiseError("x")), [&] { ++calls; });
  EXPECT_EQ(calls, 0);
  host.Frame();
  EXPECT_EQ(calls, 2);
  // Running the action does not turn the failure into a success: the result stays rejected.
  EXPECT_EQ(failed.GetState(), PromiseState::Rejected);
}
