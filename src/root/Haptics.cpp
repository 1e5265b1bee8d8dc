/*
 * Passes haptic pulses to the device, reading the player's vibration setting at each Play, and
 * drops them when no device exists.
 */
#include "root/Haptics.h"

#include "data/GameDatas.h"

namespace Vantor {

void Haptics::Play(platform::HapticImpact impact) const {
  if (IsMuted()) return;
  PlayRegardlessOfSetting(impact);
}

void Haptics::PlayRegardlessOfSetting(platform::HapticImpact impact) const {
  if (m_device == nullptr) return;
  m_device->Play(impact);
}

bool Haptics::IsMuted() const { return !m_datas.isVibrationActive(); }

}  // namespace Vantor
