/*
 * Turns the content tables into a GameAssets whose cross-references have been checked, loading
 * each listed case from its own file on the way. LoadFromFile parses the tables once and hands the
 * reader to the helpers, which fill plain records and call Fail on a value that breaks a rule. The
 * helpers go on to use the values they have just tested, so they depend on Fail throwing and not
 * returning. Case lists must be loaded before the missions and predefined tables, whose indices
 * are checked against the sizes of those lists.
 */
#include "content/GameAssets.h"

#include "content/ContentError.h"

namespace Vantor {

namespace {

// Cards 0 to 3, so a predefined entry needs at least four case indices; a longer one is accepted
// and its extra indices are checked like the rest.
constexpr std::size_t kOfferCardCount = 4;

// Case files obey the same rule as pictures: a content pack never reaches
// outside its own folder.
void CheckCasePath(const ContentReader& r, const std::string& field, const std::string& relativePath) {
  const std::filesystem::path relative(relativePath);
  if (relativePath.empty()) r.Fail(field, "empty case file path");
  // Joining an absolute path to a root with operator/ discards the root, so it has to be refused
  // up front.
  if (relative.is_absolute()) r.Fail(field, "case file path must be relative to the assets folder");
  // Compares whole path components: "a/../b.json" is refused even though it would end up inside
  // the folder, while "a..b.json" passes because its dots are only part of a name.
  for (const auto& part : relative) {
    if (part == "..") r.Fail(field, "case file path must stay inside the assets folder");
  }
}

// Keeps the order of the file, so position i in the JSON list is index i in the result, the number
// missions and predefined entries refer to. An error in one case leaves the function instead of
// skipping that case, which would shift every later index.
std::vector<CaseTemplate> ReadCaseList(const ContentReader& r, std::string_view name,
                                       const MinigameKinds& kinds) {
  std::vector<std::string> files;
  r.Read(name, files);
  std::vector<CaseTemplate> cases;
  for (std::size_t i = 0; i < files.size(); ++i) {
    CheckCasePath(r, std::string(name) + "[" + std::to_string(i) + "]", files[i]);
    cases.push_back(CaseTemplate::LoadFromFile(r.AssetsRoot(), files[i], kinds));
  }
  return cases;
}

// A kind without sub-kinds accepts only an empty subGameType: its list has nothing to match, so a
// given name falls through to the final Fail.
void CheckSubKind(const ContentReader& r, const MissionInfo& mission, const IMinigameContent& kind) {
  const auto& subKinds = kind.SubKinds();
  if (mission.subGameType.empty()) {
    // Kinds with sub-kinds always report one, so a bare name would never count.
    if (!subKinds.empty()) r.Fail("subGameType", "this minigame kind needs a sub-kind");
    return;
  }
  for (const auto& subKind : subKinds) {
    if (subKind == mission.subGameType) return;
  }
  r.Fail("subGameType", "unknown sub-kind \"" + mission.subGameType + "\" for this minigame kind");
}

MissionInfo ReadMission(const ContentReader& r, std::size_t famousCount, const MinigameKinds& kinds) {
  r.RejectUnknown({"missionType", "miniGameType", "subGameType", "value", "rewardIsHardCurrency", "reward"});
  r.Require("missionType");
  r.Require("value");
  r.Require("reward");
  MissionInfo mission;
  std::string typeName;
  r.Read("missionType", typeName);
  const auto type = ParseMissionType(typeName);
  if (!type) r.Fail("missionType", "unknown mission type \"" + typeName + "\"");
  mission.missionType = *type;

  // Only a minigame-count mission must name a kind. Other types may leave it out, but a name that
  // is given must still be a known one.
  if (mission.missionType == MissionType::CheckXMinigameCount) r.Require("miniGameType");
  const IMinigameContent* kind = nullptr;
  if (r.Has("miniGameType")) {
    std::string kindName;
    r.Read("miniGameType", kindName);
    kind = kinds.Find(kindName);
    if (kind == nullptr) r.Fail("miniGameType", "unknown minigame kind \"" + kindName + "\"");
    mission.miniGameType = kind->Type();
    mission.miniGameName = kindName;
  }
  r.Read("subGameType", mission.subGameType);
  r.Read("value", mission.value);
  r.Read("rewardIsHardCurrency", mission.rewardIsHardCurrency);
  r.Read("reward", mission.reward);

  if (mission.reward < 0) r.Fail("reward", "must not be negative");
  if (kind != nullptr && mission.missionType == MissionType::CheckXMinigameCount)
    CheckSubKind(r, mission, *kind);
  // The range of value depends on the type. Here it is a zero-based index into famousLevels, so
  // with 5 famous cases 0 to 4 pass and 5 fails; the other types refuse 0 and start at 1.
  if (mission.missionType == MissionType::CheckSpecificFamousCaseIndexXFinished) {
    if (mission.value < 0 || static_cast<std::size_t>(mission.value) >= famousCount) {
      r.Fail("value", "no famous case with this index");
    }
  } else if (mission.value < 1) {
    r.Fail("value", "must be at least 1");
  }
  return mission;
}

std::vector<DailyMissionInfos> ReadDailyMissions(const ContentReader& r, std::size_t famousCount,
                                                 const MinigameKinds& kinds) {
  std::vector<DailyMissionInfos> sets;
  for (const ContentReader& set : r.ObjectList("dailyMissions")) {
    set.RejectUnknown({"missions"});
    DailyMissionInfos infos;
    for (const ContentReader& mission : set.ObjectList("missions")) {
      infos.missions.push_back(ReadMission(mission, famousCount, kinds));
    }
    if (infos.missions.size() != 3) {
      set.Fail("missions",
               "a mission set needs exactly three missions, found " + std::to_string(infos.missions.size()));
    }
    sets.push_back(std::move(infos));
  }
  // The day's set is picked by dayCount modulo the number of sets.
  if (sets.empty()) r.Fail("dailyMissions", "at least one mission set is needed");
  return sets;
}

// caseCount must be the size of the list the entries point into: levels for predefinedLevels,
// newLevels for predefinedNewLevels. With 10 cases the entry 0, 3, 9, 2 passes, while a 10 in it
// fails.
std::vector<PredefinedLevels> ReadPredefined(const ContentReader& r, std::string_view name,
                                             std::size_t caseCount) {
  std::vector<PredefinedLevels> entries;
  for (const ContentReader& entry : r.ObjectList(name)) {
    entry.RejectUnknown({"levelIDs"});
    PredefinedLevels predefined;
    entry.Read("levelIDs", predefined.levelIDs);
    // The main screen reads one case per offer card, the special card 0 included.
    if (predefined.levelIDs.size() < kOfferCardCount) {
      entry.Fail("levelIDs", "expected a case index for each of the " + std::to_string(kOfferCardCount) +
                                 " offer cards, found " + std::to_string(predefined.levelIDs.size()));
    }
    for (std::size_t i = 0; i < predefined.levelIDs.size(); ++i) {
      const int id = predefined.levelIDs[i];
      if (id < 0 || static_cast<std::size_t>(id) >= caseCount) {
        entry.Fail("levelIDs[" + std::to_string(i) + "]", "no classic case with index " + std::to_string(id));
      }
    }
    entries.push_back(std::move(predefined));
  }
  return entries;
}

std::vector<SnapshotTarget> ReadSnapshotTargets(const ContentReader& r) {
  std::vector<SnapshotTarget> targets;
  for (const ContentReader& entry : r.ObjectList("photoEvidencesRenderTexture")) {
    entry.RejectUnknown({"name", "width", "height"});
    entry.Require("name");
    SnapshotTarget target;
    entry.Read("name", target.name);
    entry.Read("width", target.width);
    entry.Read("height", target.height);
    // Neither size is a required field, so these checks also cover the defaults of SnapshotTarget
    // when the file leaves one out.
    if (target.width <= 0 || target.width > 4096) entry.Fail("width", "must be between 1 and 4096");
    if (target.height <= 0 || target.height > 4096) entry.Fail("height", "must be between 1 and 4096");
    targets.push_back(std::move(target));
  }
  return targets;
}

}  // namespace

GameAssets GameAssets::LoadFromFile(const std::filesystem::path& assetsRoot, const std::string& relativePath,
                                    const MinigameKinds& kinds) {
  const nlohmann::json root = ContentReader::ParseFile(assetsRoot / relativePath, relativePath);
  const ContentReader r(root, relativePath, "", assetsRoot);
  // A misspelled table name has to be refused here, or it would be passed over and its list left
  // empty.
  r.RejectUnknown({"testLevel", "selectLevelInOrder", "levels", "newLevels", "famousLevels", "vipLevels",
                   "secretLevels", "dailyMissions", "badges", "predefinedLevels", "predefinedNewLevels",
                   "photoEvidencesRenderTexture", "faceSprites", "weaponSprites", "dnaSprites",
                   "fingerprintSprites"});
  GameAssets assets;
  // An explicit null counts the same as leaving the field out: testLevel stays empty in both
  // cases.
  if (r.Has("testLevel") && !r.Node().at("testLevel").is_null()) {
    std::string file;
    r.Read("testLevel", file);
    CheckCasePath(r, "testLevel", file);
    assets.testLevel = CaseTemplate::LoadFromFile(assetsRoot, file, kinds);
  }
  r.Read("selectLevelInOrder", assets.selectLevelInOrder);
  assets.levels = ReadCaseList(r, "levels", kinds);
  assets.newLevels = ReadCaseList(r, "newLevels", kinds);
  assets.famousLevels = ReadCaseList(r, "famousLevels", kinds);
  assets.vipLevels = ReadCaseList(r, "vipLevels", kinds);
  assets.secretLevels = ReadCaseList(r, "secretLevels", kinds);
  // Needs famousLevels already filled; any earlier, the count would be 0 and every famous-case
  // mission would be refused.
  assets.dailyMissions = ReadDailyMissions(r, assets.famousLevels.size(), kinds);
  r.ReadPictureList("badges", assets.badges);
  assets.predefinedLevels = ReadPredefined(r, "predefinedLevels", assets.levels.size());
  assets.predefinedNewLevels = ReadPredefined(r, "predefinedNewLevels", assets.newLevels.size());
  assets.photoEvidencesRenderTexture = ReadSnapshotTargets(r);
  r.ReadPictureList("faceSprites", assets.faceSprites);
  r.ReadPictureList("weaponSprites", assets.weaponSprites);
  r.ReadPictureList("dnaSprites", assets.dnaSprites);
  r.ReadPictureList("fingerprintSprites", assets.fingerprintSprites);
  return assets;
}

}  // namespace Vantor
