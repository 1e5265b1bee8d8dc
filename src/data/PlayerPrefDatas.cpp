/*
 * Moves the device settings between the preference store and a PlayerPrefDatas value. Loading
 * starts from the struct's defaults and lets each stored key replace its field, so a first launch
 * with an empty store is no error.
 */
#include "data/PlayerPrefDatas.h"

#include <algorithm>
#include <cmath>

namespace Vantor {

namespace {

// Any number other than 0 counts as true.
void LoadBool(const platform::IPreferenceStore& store, const char* key, bool& out) {
  if (store.HasKey(key)) out = store.GetInt(key, out ? 1 : 0) != 0;
}

void LoadVolume(const platform::IPreferenceStore& store, const char* key, float& out) {
  if (!store.HasKey(key)) return;
  const float value = store.GetFloat(key, out);
  // A damaged store must not drive the mixer outside its range.
  if (std::isfinite(value)) out = std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

PlayerPrefDatas PlayerPrefDatas::LoadDatas(const platform::IPreferenceStore& store) {
  PlayerPrefDatas prefs;
  LoadBool(store, kSoundActiveKey, prefs.soundActive);
  LoadBool(store, kVibrationActiveKey, prefs.vibrationActive);
  LoadVolume(store, kSfxVolumeKey, prefs.sfxVolume);
  LoadVolume(store, kMusicVolumeKey, prefs.musicVolume);
  LoadBool(store, kEnableOENotificationsKey, prefs.enableOENotifications);
  LoadBool(store, kFirstTimeOEPopupKey, prefs.firstTimeOEPopup);
  return prefs;
}

void PlayerPrefDatas::SaveDatas(platform::IPreferenceStore& store) const {
  store.SetInt(kSoundActiveKey, soundActive ? 1 : 0);
  store.SetInt(kVibrationActiveKey, vibrationActive ? 1 : 0);
  store.SetFloat(kSfxVolumeKey, sfxVolume);
  store.SetFloat(kMusicVolumeKey, musicVolume);
  store.SetInt(kEnableOENotificationsKey, enableOENotifications ? 1 : 0);
  store.SetInt(kFirstTimeOEPopupKey, firstTimeOEPopup ? 1 : 0);
  // Commits once, after all values are set.
  store.Save();
}

}  // namespace Vantor
