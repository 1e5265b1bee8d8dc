#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "audio/IAudioMixer.h"
#include "content/GameContent.h"
#include "platform/IClock.h"
#include "platform/IConsentViewFactory.h"
#include "platform/IHaptics.h"
#include "platform/IPreferenceStore.h"
#include "platform/IReachability.h"
#include "platform/IStoreRatingPrompt.h"

namespace Vantor {

// What the application root is handed by the start-up code: the loaded
// content and the outside world. Nothing here is owned by the root.
struct ApplicationServices {
  GameContent* content = nullptr;
  platform::IPreferenceStore* preferences = nullptr;
  const platform::IClock* clock = nullptr;
  const platform::IReachability* reachability = nullptr;  // null: offline
  IAudioMixer* audioMixer = nullptr;
  platform::IHaptics* haptics = nullptr;  // null: no vibration motor
  // The store-rating prompt; null: the player is never asked to rate.
  platform::IStoreRatingPrompt* storeRating = nullptr;
  std::filesystem::path dataFolder;
  std::string systemLanguage = "en";  // two-letter code
  bool adsAllowed = true;             // false with --no-ads
  // The game's consent popup, handed to the ads center when ads start; null
  // leaves the question to the ad network's own dialog.
  std::shared_ptr<platform::IConsentViewFactory> consentPopup;
};

}  // namespace Vantor
