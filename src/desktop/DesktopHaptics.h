#pragma once

#include <string_view>

#include "platform/IHaptics.h"

namespace Vantor::Desktop {

// A desk has no vibration motor: each pulse the game plays is written to the
// log at debug level with its strength, so `--log-level debug` shows where a
// phone would buzz.
class DesktopHaptics : public platform::IHaptics {
 public:
  void Play(platform::HapticImpact impact) override;

  // "light", "medium" or "heavy".
  static std::string_view Name(platform::HapticImpact impact);
};

}  // namespace Vantor::Desktop
