#pragma once

#include "platform/IHaptics.h"

namespace Vantor {

class GameDatas;

// The game's way to the vibration motor. Every pulse goes through here so the
// player's vibration switch mutes all of them at once; the switch itself is
// the one exception (turning vibration off still buzzes once, as a receipt).
// The application root owns it for the run; without a motor it does nothing.
class Haptics {
 public:
  Haptics(platform::IHaptics* device, const GameDatas& datas) : m_device(device), m_datas(datas) {}

  // Muted while the player has vibration switched off.
  void Play(platform::HapticImpact impact) const;
  // For the vibration switch's own click only.
  void PlayRegardlessOfSetting(platform::HapticImpact impact) const;
  bool IsMuted() const;

 private:
  platform::IHaptics* m_device;
  const GameDatas& m_datas;
};

}  // namespace Vantor
