#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "util/Event.h"

using Vantor::Utils::Event;

TEST(Event, HandlersRunInSubscriptionOrderAndStopWhenTheSubscriptionDies) {
  Event<int> event;
  std::vector<std::string> calls;
  auto a = event.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
  std::optional<Event<int>::Subscription> b =
      event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
  event.Invoke(1);
  b.reset();
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "a2"}));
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
