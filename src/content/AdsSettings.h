#pragma once

namespace Vantor {

// Ad pacing.
struct AdsSettings {
  float delayBetweenInterstitials = 0.0f;  // seconds, both the minimum and the maximum
};

}  // namespace Vantor
