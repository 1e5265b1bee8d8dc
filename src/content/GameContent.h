#pragma once

#include <filesystem>

#include "content/GameAssets.h"
#include "content/GameConfig.h"

namespace Vantor {

// Everything the game reads from its content folder, loaded and checked as a
// whole before the first frame: a bad file stops the start with its name and
// field instead of misbehaving mid-case.
class GameContent {
 public:
  static constexpr const char* kConfigFile = "config/game_config.json";
  static constexpr const char* kAssetsFile = "content/game_assets.json";

  GameConfig config;
  GameAssets assets;

  // Cases, missions and the configuration may use the given kinds (the game
  // passes every kind it registers). Throws ContentError.
  static GameContent Load(const std::filesystem::path& assetsRoot, const MinigameKinds& kinds);

 private:
  void CheckConfigAgainstAssets() const;
};

}  // namespace Vantor
