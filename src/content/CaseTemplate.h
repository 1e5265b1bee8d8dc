#pragma once

#include <string>
#include <vector>

#include "content/ContentReader.h"
#include "content/MinigameKinds.h"
#include "content/MinigameTemplate.h"

namespace Vantor {

// A case as authored in assets/cases/<type>/: what a fresh Level copy is
// built from each time the case is played.
struct CaseTemplate {
  std::string file;             // path relative to the assets folder
  std::string caseType;         // the case's title, e.g. "Bank Job's End"
  std::string characterName;    // the culprit
  std::string characterSprite;  // the culprit's portrait
  std::string offerCardSprite;  // the silhouette on the offer card
  std::vector<MinigameTemplate> minigames;

  // Loads and validates one case file ("cases/classic/bank_job.json"); each
  // step's kind is looked up in kinds and reads its own settings.
  static CaseTemplate LoadFromFile(const std::filesystem::path& assetsRoot, const std::string& relativePath,
                                   const MinigameKinds& kinds);
};

}  // namespace Vantor
