/*
 * Settles promises by hand and checks chaining, recovery, combined promises and the handover
 * between threads. Follow-ups write into locals captured by reference, and the expectations come
 * straight after Resolve or Reject, so they also require that follow-ups have run by the time
 * those calls return. One case listens to the shared unhandled-rejection event, and the last one
 * settles on a second thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "services/core/Promise.h"
#include "services/core/UnhandledRejections.h"

using Orlumi::Tools::Promise;
using Orlumi::Tools::PromiseError;
using Orlumi::Tools::PromiseState;
using Orlumi::Tools::PromiseStateException;
using Orlumi::Tools::UnhandledRejections;

namespace {

// Reads the error by attaching a Catch that copies the message into a local. Pass only a promise
// that is already settled: the follow-up holds a reference to that local, which is gone once this
// returns. A resolved promise gives an empty text.
std::string ErrorOf(const Promise<int>& promise) {
  std::string message;
  promise.Catch([&](const PromiseError& e) {
    message = e.Message();
    return 0;
  });
  return message;
}

}  // namespace

TEST(PromiseTest, ThenChainsValuesAndFollowsReturnedPromises) {
  Promise<int> source;
  Promise<std::string> later;
  std::string seen;
  // The second follow-up returns a promise, so the third one waits for that promise and receives
  // its string. Until then seen holds just "42", from 21 * 2.
  source.Then([](int v) { return v * 2; })
      .Then([&](int v) {
        seen = std::to_string(v);
        return later;
      })
      .Then([&](const std::string& s) { seen += "+" + s; })
      .Done();

  source.Resolve(21);
  EXPECT_EQ(seen, "42");
  later.Resolve("late");
  EXPECT_EQ(seen, "42+late");
}

TEST(PromiseTest, RejectionSkipsThenAndReachesCatchWhichRecovers) {
  bool thenCalled = false;
  auto recovered = Promise<int>::Rejected(PromiseError("no fill"))
                       .Then([&](int v) {
                         thenCalled = true;
                         return v;
                       })
                       .Catch([](const PromiseError& e) { return static_cast<int>(e.Message().size()); });
  EXPECT_FALSE(thenCalled);
  int value = 0;
  recovered.Then([&](int v) { value = v; });
  EXPECT_EQ(recovered.GetState(), PromiseState::Resolved);
  // "no fill" has 7 characters, so the number returned by Catch has become the value of the
  // recovered promise.
  EXPECT_EQ(value, 7);
}

TEST(PromiseTest, ThrowingFollowUpRejectsWithItsMessage) {
  // The return type is spelled out because a body that only throws would be deduced as void, while
  // ErrorOf takes a Promise<int>.
  auto failed = Promise<int>::Resolved(1).Then([](int) -> int { throw std::runtime_error("bad record"); });
  EXPECT_EQ(failed.GetState(), PromiseState::Rejected);
  EXPECT_EQ(ErrorOf(failed), "bad record");
}

TEST(PromiseTest, FinallyRunsOnBothOutcomesAndKeepsTheError) {
  int runs = 0;
  auto fromResolved = Promise<int>::Resolved(1).Finally([&] { ++runs; });
  auto fromRejected = Promise<int>::Rejected(PromiseError("timeout")).Finally([&] { ++runs; });
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(fromResolved.GetState(), PromiseState::Resolved);
  EXPECT_EQ(fromRejected.GetState(), PromiseState::Rejected);
}

TEST(PromiseTest, SettlingTwiceIsAnError) {
  Promise<int> promise;
  promise.Resolve(1);
  EXPECT_THROW(promise.Resolve(2), PromiseStateException);
  EXPECT_THROW(promise.Reject(PromiseError("late")), PromiseStateException);
  // The rule holds in the other order too: a promise that was rejected first refuses a later
  // Resolve.
  Promise<void> plain;
  plain.Reject(PromiseError("first"));
  EXPECT_THROW(plain.Resolve(), PromiseStateException);
}

TEST(PromiseTest, DoneRaisesOnlyUnhandledRejections) {
  std::vector<std::string> raised;
  auto subscription = UnhandledRejections::OnUnhandled().Subscribe(
      [&](const PromiseError& e) { raised.push_back(e.Message()); });

  Promise<int>::Resolved(1).Done();
  Promise<int>::Rejected(PromiseError("handled")).Catch([](const PromiseError&) { return 0; }).Done();
  Promise<void> pending;
  // Done ends this chain while the promise is still pending, so there is nothing to raise yet. The
  // later rejection skips the Then and reaches the event through the Done attached here.
  pending.Then([] {}).Done();
  EXPECT_TRUE(raised.empty());

  pending.Reject(PromiseError("nobody listened"));
  EXPECT_EQ(raised, std::vector<std::string>{"nobody listened"});
}

TEST(PromiseTest, AllGathersInOrderOrRejectsAtTheFirstRejection) {
  Promise<int> a, b;
  std::vector<int> values;
  Promise<int>::All({a, b}).Then([&](const std::vector<int>& v) { values = v; });
  // b settles first, yet nothing is delivered until a has a value too. The results follow the
  // order of the inputs, {1, 2}, not the order of settling.
  b.Resolve(2);
  EXPECT_TRUE(values.empty());
  a.Resolve(1);
  EXPECT_EQ(values, (std::vector<int>{1, 2}));

  Promise<void> c, d;
  auto all = Promise<void>::All({c, d});
  // d is second in the list but rejects first, so its error is the one kept. The later rejection
  // of c must leave the combined promise as it is.
  d.Reject(PromiseError("first"));
  c.Reject(PromiseError("second"));
  std::string error;
  all.Catch([&](const PromiseError& e) { error = e.Message(); });
  EXPECT_EQ(error, "first");

  // With no inputs there is nothing to wait for, so the combined promise is resolved from the
  // start.
  EXPECT_EQ(Promise<int>::All({}).GetState(), PromiseState::Resolved);
}

TEST(PromiseTest, SettlingRacesWithSubscribingFromAnotherThread) {
  // Every follow-up runs exactly once whichever side wins.
  for (int round = 0; round < 200; ++round) {
    Promise<int> promise;
    std::atomic<int> calls{0};
    // The lambda resolves its own copy while the follow-ups are attached to the original, so this
    // relies on copies sharing one state.
    std::thread settler([promise]() mutable { promise.Resolve(7); });
    for (int i = 0; i < 20; ++i) promise.Then([&](int) { ++calls; });
    // Join before reading the count, or follow-ups started by the settler could still be running.
    // They may run on either thread, hence the atomic counter.
    settler.join();
    EXPECT_EQ(calls.load(), 20);
  }
}
