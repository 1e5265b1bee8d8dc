#pragma once

#include <vector>

#include "platform/IHaptics.h"

namespace fakes {

// A vibration motor that writes down every pulse it is asked to play.
class RecordingHaptics : public platform::IHaptics {
 public:
  void Play(platform::HapticImpact impact) override;

  std::vector<platform::HapticImpact> pulses;
};

}  // namespace fakes
