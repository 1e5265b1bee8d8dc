/*
 * Checks when a listenable property calls its listeners: on a changed value, not on an equal one,
 * and no longer after removal. Each test records the calls in local vectors that the listeners
 * capture by reference, then compares them with the expected sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/ListenableProperty.h"

using Vantor::Utils::ListenableProperty;

TEST(ListenableProperty, OnlyRealChangesReachEachListenerOnce) {
  std::vector<int> first, second;
  ListenableProperty<int> property(3, [&](int v) { first.push_back(v); });
  property.AddListener([&](int v) { second.push_back(v); });
  property = 3;
  // Empty here means that neither construction with 3 nor assigning an equal 3 called the
  // constructor's listener.
  EXPECT_TRUE(first.empty());
  property = 4;
  EXPECT_EQ(first, std::vector<int>{4});
  EXPECT_EQ(second, std::vector<int>{4});
  EXPECT_EQ(static_cast<int>(property), 4);
}

TEST(ListenableProperty, RemovedListenersStopHearing) {
  std::vector<std::string> calls;
  ListenableProperty<std::string> property("a");
  const auto one = property.AddListener([&](const std::string& v) { calls.push_back("1" + v); });
  property.AddListener([&](const std::string& v) { calls.push_back("2" + v); });
  property.SetValue("b");
  EXPECT_TRUE(property.RemoveListener(one));
  // The handle is already spent, so a second removal reports false; the other listener stays and
  // still records "2c".
  EXPECT_FALSE(property.RemoveListener(one));
  property.SetValue("c");
  property.RemoveAllListeners();
  property.SetValue("d");
  EXPECT_EQ(calls, (std::vector<std::string>{"1b", "2b", "2c"}));
  EXPECT_EQ(property.Value(), "d");
}

TEST(ListenableProperty, ListenerSettingThePropertyAgainSeesItsOwnValue) {
  std::vector<int> seen;
  ListenableProperty<int> property(0);
  property.AddListener([&](int v) {
    seen.push_back(v);
    // Assigning 1 leads to 2, then 3, where the condition fails and the chain ends.
    if (v < 3) property = v + 1;  // clamps upward, one step per change
  });
  property = 1;
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(property.Value(), 3);
}
