#pragma once

#include <filesystem>

#include "content/AdsSettings.h"
#include "content/ApplicationConfig.h"
#include "content/BoostSettings.h"
#include "content/GameSettings.h"
#include "content/MinigameKinds.h"
#include "util/Event.h"

namespace Vantor {

// The tuning record. Every field but two has its fallback in the section's
// defaults; the shipped file (assets/config/game_config.json) overrides what it
// names. game.rewardRankSteps and game.changeOfBadgeLevels have none: the
// offers and badges need the file's values.
class GameConfig {
 public:
  ApplicationConfig application;
  AdsSettings ads;
  BoostSettings boost;
  GameSettings game;

  // Reads the file; a missing field keeps its default, the kinds read their own
  // tuning from the game section. Throws ContentError for an empty file, a
  // missing required field, a wrong type or value, or an unknown field.
  static GameConfig LoadFromFile(const std::filesystem::path& file, const std::string& displayName,
                                 const MinigameKinds& kinds);

  // Listens to the remote settings service when the switch is on. The
  // subscription ends with this configuration.
  void Inititialize(Utils::Event<>* remoteSettingsUpdated);

 private:
  void OnRemoteSettingsUpdate();

  Utils::Event<>::Subscription m_remoteSettingsSubscription;
};

}  // namespace Vantor
