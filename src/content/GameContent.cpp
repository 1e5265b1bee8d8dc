/*
 * Loads the configuration and the asset tables, then checks the rules that span both, so Load
 * returns a GameContent only if the two files agree. An exception from any step leaves Load
 * without a partial result.
 */
#include "content/GameContent.h"

#include "content/ContentError.h"

namespace Vantor {

GameContent GameContent::Load(const std::filesystem::path& assetsRoot, const MinigameKinds& kinds) {
  std::error_code error;
  // With the error_code overload a folder that is missing or cannot be queried gives false, so it
  // is reported as a ContentError and not as a filesystem_error.
  if (!std::filesystem::is_directory(assetsRoot, error)) {
    throw ContentError(assetsRoot.string(), "", "the assets folder does not exist");
  }
  GameContent content;
  content.config = GameConfig::LoadFromFile(assetsRoot / kConfigFile, kConfigFile, kinds);
  content.assets = GameAssets::LoadFromFile(assetsRoot, kAssetsFile, kinds);
  content.CheckConfigAgainstAssets();
  return content;
}

void GameContent::CheckConfigAgainstAssets() const {
  const GameSettings& game = config.game;
  if (game.rewardRankSteps.size() != 3) {
    throw ContentError(kConfigFile, "game.rewardRankSteps",
                       "expected 3 entries, found " + std::to_string(game.rewardRankSteps.size()));
  }
  if (game.changeOfBadgeLevels.size() != assets.badges.size()) {
    throw ContentError(kConfigFile, "game.changeOfBadgeLevels",
                       "expected one entry per badge in " + std::string(kAssetsFile) + " (" +
                           std::to_string(assets.badges.size()) + "), found " +
                           std::to_string(game.changeOfBadgeLevels.size()));
  }
  // Only the list chosen by useOldLevel must hold a case: with the switch false, an empty levels
  // passes as long as newLevels has one.
  const auto& classic = game.useOldLevel ? assets.levels : assets.newLevels;
  if (classic.empty()) {
    throw ContentError(kAssetsFile, game.useOldLevel ? "levels" : "newLevels",
                       "the classic case list the game uses is empty");
  }
}

}  // namespace Vantor
