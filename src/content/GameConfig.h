#pragma once

#include <filesystem>

#include "content/AdsSettings.h"
#include "content/ApplicationConfig.h"
#include "content/BoostSettings.h"
#include "content/GameSettings.h"
#include "util/Event.h"

namespace Vantor {

// The tuning record. Every field has its fallback in the section's defaults; the
// shipped file (assets/config/game_config.json) overrides what it names.
class GameConfig {
 public:
  ApplicationConfig application;
  AdsSettings ads;
  BoostSettings boost;
  GameSettings game;

  // Reads the file; a missing field keeps its default, an empty file gives the
  // defaults. Throws ContentError for a wrong type or an unknown field.
  static GameConfig LoadFromFile(const std::filesystem::path& file, const std::string& displayName);

  // Listens to the remote settings service when the switch is on. The
  // subscription ends with this configuration.
  void Inititialize(Utils::Event<>* remoteSettingsUpdated);

 private:
  void OnRemoteSettingsUpdate();

  Utils::Event<>::Subscription m_remoteSettingsSubscription;
};

}  // namespace Vantor
