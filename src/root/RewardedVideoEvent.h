#pragma once

#include <cstdint>

namespace Vantor {

// What a rewarded-video caller hears; the entry point delivers only
// Rewarded and Failed.
enum class RewardedVideoEvent : std::int32_t { Opened = 0, Closed = 1, Rewarded = 2, Failed = 3 };

}  // namespace Vantor
