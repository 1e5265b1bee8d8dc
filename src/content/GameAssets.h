#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "audio/IAudioMixer.h"
#include "content/CaseTemplate.h"
#include "content/DailyMissionInfos.h"
#include "content/PredefinedLevels.h"
#include "content/SnapshotTarget.h"

namespace Vantor {

// The content tables (assets/content/game_assets.json) with every case they
// list loaded from its own file. A case is addressed by its case type and its
// index in that type's list; saved records store the index, so lists only grow.
class GameAssets {
 public:
  IAudioMixer* audioMixer = nullptr;  // the engine's mixer, attached at start-up
  std::optional<CaseTemplate> testLevel;
  bool selectLevelInOrder = false;
  std::vector<CaseTemplate> levels;
  std::vector<CaseTemplate> newLevels;
  std::vector<CaseTemplate> famousLevels;
  std::vector<CaseTemplate> vipLevels;
  std::vector<CaseTemplate> secretLevels;
  std::vector<DailyMissionInfos> dailyMissions;
  std::vector<std::string> badges;
  std::vector<PredefinedLevels> predefinedLevels;
  std::vector<PredefinedLevels> predefinedNewLevels;
  std::vector<SnapshotTarget> photoEvidencesRenderTexture;
  std::vector<std::string> faceSprites;
  std::vector<std::string> weaponSprites;
  std::vector<std::string> dnaSprites;
  std::vector<std::string> fingerprintSprites;

  // Loads the tables file and every case file it names, all relative to
  // assetsRoot; cases and missions may use the given kinds. Throws
  // ContentError naming the file and field at fault.
  static GameAssets LoadFromFile(const std::filesystem::path& assetsRoot, const std::string& relativePath,
                                 const MinigameKinds& kinds);
};

}  // namespace Vantor
