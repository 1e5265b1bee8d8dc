#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "util/Event.h"

using Vantor::Utils::Event;

TEST(Event, HandlersRunInSubscriptionOrderAndStopWhenTheSubscriptionDies) {
  Event<int> event;
  // Which handler saw which value. Pairs rather than "a1" strings: GCC 12 at
  // -O3 reports a false -Wrestrict inside std::string's operator+.
  std::vector<std::pair<char, int>> calls;
  auto a = event.Subscribe([&](int v) { calls.emplace_back('a', v); });
  {
    auto b = event.Subscribe([&](int v) { calls.emplace_back('b', v); });
    event.Invoke(1);
  }
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::pair<char, int>>{{'a', 1}, {'b', 1}, {'a', 2}}));
}

TEST(Event, SubscribingAndUnsubscribingDuringDispatch) {
  Event<> event;
  std::vector<std::string> calls;
  Event<>::Subscription late, second;
  auto first = event.Subscribe([&] {
    calls.push_back("first");
    second.Reset();  // removed before it ran: must not run this time
    if (!late.Active()) late = event.Subscribe([&] { calls.push_back("late"); });
  });
  second = event.Subscribe([&] { calls.push_back("second"); });
  event.Invoke();
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "late"}));
}

TEST(Event, SubscriptionOutlivingItsEventIsHarmless) {
  Event<>::Subscription sub;
  {
    Event<> event;
    sub = event.Subscribe([] {});
    EXPECT_EQ(event.HandlerCount(), 1u);
  }
  EXPECT_FALSE(sub.Active());
  sub.Reset();
}
