#pragma once

namespace platform {

// The strengths of a haptic pulse a phone can play.
enum class HapticImpact { Light, Medium, Heavy };

// The device's vibration motor. The game decides when a pulse is wanted (and
// whether the player switched vibration off); this only plays it.
class IHaptics {
 public:
  virtual ~IHaptics() = default;
  virtual void Play(HapticImpact impact) = 0;
};

}  // namespace platform
