/*
 * Loads a whole content folder and sums up what was found, so the outcome is one printed line and
 * an exit code. Loading is the test itself: a ContentError from either loader ends the run before
 * anything is counted.
 */
#include "app/ContentCheck.h"

#include <cstddef>
#include <ostream>

#include "content/ABTestsContent.h"
#include "content/ContentError.h"
#include "content/GameContent.h"
#include "minigames/common/MinigameKindList.h"

namespace Vantor {

namespace {

std::size_t MinigameCount(const std::vector<CaseTemplate>& cases) {
  std::size_t count = 0;
  for (const CaseTemplate& level : cases) count += level.minigames.size();
  return count;
}

}  // namespace

int ContentCheck::Run(const std::filesystem::path& assetsDir, std::ostream& out, std::ostream& err) {
  GameContent content;
  try {
    content = GameContent::Load(assetsDir, ContentKinds(AllMinigameKinds()));
    // The returned groups are dropped; the call is made so that a bad file throws here, as it
    // would when GameMain loads it.
    ABTestsContent::LoadFromFile(assetsDir);
  } catch (const ContentError& error) {
    err << "casefile: bad content: " << error.what() << "\n";
    return kBadContent;
  }
  const GameAssets& assets = content.assets;
  // Classic covers both lists, so 10 levels and 5 newLevels print as 15 classic, and the total
  // builds on that sum.
  const std::size_t classic = assets.levels.size() + assets.newLevels.size();
  const std::size_t total =
      classic + assets.famousLevels.size() + assets.vipLevels.size() + assets.secretLevels.size();
  const std::size_t steps = MinigameCount(assets.levels) + MinigameCount(assets.newLevels) +
                            MinigameCount(assets.famousLevels) + MinigameCount(assets.vipLevels) +
                            MinigameCount(assets.secretLevels);
  out << "content ok: " << total << " cases (" << classic << " classic, " << assets.famousLevels.size()
      << " famous, " << assets.vipLevels.size() << " VIP, " << assets.secretLevels.size() << " secret), "
      << steps << " minigames, " << assets.dailyMissions.size() << " mission sets in " << assetsDir.string()
      << "\n";
  return kOk;
}

}  // namespace Vantor
