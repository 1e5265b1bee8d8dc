#include <gtest/gtest.h>

#include <chrono>

#include "desktop/SystemClock.h"

using Vantor::Desktop::SystemClock;

TEST(SystemClock, ReadsUtcShiftedByTheOffset) {
  const SystemClock plain;
  const SystemClock tomorrow(86400);
  const auto before = plain.UtcNowMs();
  const auto shifted = tomorrow.UtcNowMs();
  const auto after = plain.UtcNowMs();
  EXPECT_GE(shifted - 86'400'000, before);
  EXPECT_LE(shifted - 86'400'000, after);
  // Sanity: later than this code was written (2024-01-01), so the epoch is 1970 UTC.
  EXPECT_GT(plain.UtcNowSeconds(), 1704067200u);
}
