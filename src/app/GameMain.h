#pragma once

#include <filesystem>

#include "app/GameLaunchOptions.h"
#include "engine/assets/AssetManager.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"
#include "platform/IClock.h"
#include "platform/IHaptics.h"
#include "platform/IPreferenceStore.h"
#include "platform/IReachability.h"
#include "platform/IStoreRatingPrompt.h"

namespace Vantor {

// The outside world as the start-up code builds it for this platform.
struct GamePlatform {
  platform::IPreferenceStore& preferences;
  const platform::IClock& clock;
  const platform::IReachability* reachability = nullptr;  // null: no network
  std::filesystem::path dataFolder;
  // The platform's sound mixer, already open; null: GameMain opens its own.
  engine::AudioMixer* audioMixer = nullptr;
  // Loads the scenes' pictures; null: the scenes show without them.
  engine::AssetManager* assets = nullptr;
  // The vibration motor; null: none.
  platform::IHaptics* haptics = nullptr;
  // The store-rating prompt; null: the player is never asked to rate.
  platform::IStoreRatingPrompt* storeRating = nullptr;
};

// Loads the content, registers the two scenes, opens the first one and runs
// the application's frame loop. Returns the process exit code: 2 when the
// content cannot be used (the file and field are printed) or the save file is
// there but cannot be read (the file is printed), else the loop's.
int GameMain(engine::Application& application, const GameLaunchOptions& options, GamePlatform& platform);

}  // namespace Vantor
