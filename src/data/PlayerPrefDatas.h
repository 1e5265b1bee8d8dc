#pragma once

#include "platform/IPreferenceStore.h"

namespace Vantor {

// The device settings, kept in the preference store under fixed keys (opaque
// names that shipped builds already use). Booleans are stored as 1 and 0,
// volumes as floats from 0 to 1.
struct PlayerPrefDatas {
  static constexpr const char* kSoundActiveKey = "muM46mbgv4674mblh353";
  static constexpr const char* kVibrationActiveKey = "kb457hfj343jbj3535l2";
  static constexpr const char* kSfxVolumeKey = "35ljnmh3546754jkbj078jh";
  static constexpr const char* kMusicVolumeKey = "387649jvukg3563jv2gvhjkh";
  static constexpr const char* kEnableOENotificationsKey = "mihsd5fg74df2gh1df5g7h";
  static constexpr const char* kFirstTimeOEPopupKey = "sfg57d3g496z8edf32g1sdhs";

  bool soundActive = true;
  bool vibrationActive = true;
  float sfxVolume = 1.0f;
  float musicVolume = 1.0f;
  bool enableOENotifications = false;
  bool firstTimeOEPopup = true;

  friend bool operator==(const PlayerPrefDatas&, const PlayerPrefDatas&) = default;

  // Defaults, overridden by every key the store holds.
  static PlayerPrefDatas LoadDatas(const platform::IPreferenceStore& store);
  // Writes the six keys and commits them.
  void SaveDatas(platform::IPreferenceStore& store) const;
};

}  // namespace Vantor
