/*
 * Checks that the game's JSON content loads into typed records and that mistakes in it are refused
 * with a ContentError naming the file and the field. The shipped assets are loaded as they are to
 * pin values and table sizes. The failure tests take a ContentFolder, spoil one thing in it and
 * load from its root. Tests of the configuration's defaults call GameConfig::LoadFromFile alone,
 * which skips the checks that need the other files. All loads share one set of minigame kinds,
 * which decides how each kind's settings and tuning are read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <tuple>

#include "content/ContentError.h"
#include "content/ContentFolder.h"
#include "content/GameContent.h"
#include "harness/TempFolder.h"
#include "minigames/choice/ChoiceSettings.h"
#include "minigames/common/MinigameKindList.h"
#include "minigames/photo/PhotoTuning.h"
#include "minigames/puzzle/PuzzleTuning.h"
#include "minigames/reveal_brush/RevealBrushTuning.h"
#include "minigames/scan/ScanTuning.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Built on the first call and then shared by reference, so every load in these tests reads the
// minigames by the same set of kinds.
const MinigameKinds& Kinds() {
  static const MinigameKinds kinds = ContentKinds(AllMinigameKinds());
  return kinds;
}

TEST(GameContentTest, ShippedContentLoadsAndMeetsTheTableRules) {
  const GameContent content = GameContent::Load(CASEFILE_ASSETS_DIR, Kinds());
  EXPECT_EQ(content.config.game.rewardRankSteps.size(), 3u);
  // Each badge picture needs its own level in the configuration. The two lists live in different
  // files, so this can be checked only once both are loaded.
  EXPECT_EQ(content.config.game.changeOfBadgeLevels.size(), content.assets.badges.size());
  EXPECT_GE(content.assets.dailyMissions.size(), 5u);
  for (const auto& set : content.assets.dailyMissions) EXPECT_EQ(set.missions.size(), 3u);
  EXPECT_FALSE(content.assets.newLevels.empty());
  EXPECT_FALSE(content.assets.famousLevels.empty());
  EXPECT_FALSE(content.assets.vipLevels.empty());
  EXPECT_FALSE(content.assets.secretLevels.empty());
  EXPECT_FALSE(content.assets.predefinedNewLevels.empty());
  // The first new case is pinned because ChoiceSettingsAreReadIntoTheirRecord reads its first step
  // as a choice; reordering the list would break that test too.
  EXPECT_EQ(content.assets.newLevels[0].caseType, "Bank Job's End");
  EXPECT_EQ(content.assets.newLevels[0].minigames[0].kind, MiniGameType::Choice);
}

// An emptied file is a mistake, not a wish for every default: it is refused as
// empty, and so is {} (the two required fields are missing).
TEST(GameContentTest, EmptyConfigFileIsRefusedAsEmpty) {
  ContentFolder folder;
  // Each row gets one step further than the one before. Blank text fails as a whole, so its field
  // is empty; {} fails on rewardRankSteps; with that given, the next missing field,
  // changeOfBadgeLevels, is named.
  for (const auto& [text, field, message] :
       {std::tuple{"  \n", "", "empty file"},
        std::tuple{"{}", "game.rewardRankSteps", "missing required field"},
        std::tuple{R"({"game": {"rewardRankSteps": [1, 2, 3]}})", "game.changeOfBadgeLevels",
                   "missing required field"}}) {
    SCOPED_TRACE(text);
    folder.Write(GameContent::kConfigFile, std::string(text));
    try {
      // The second argument is the name that errors carry, separate from the path on disk; the
      // check on File() below expects exactly this short name.
      GameConfig::LoadFromFile(folder.Root() / GameContent::kConfigFile, "game_config.json", Kinds());
      // ADD_FAILURE records the failure and lets the loop go on to the remaining rows, where FAIL
      // would leave the test at once.
      ADD_FAILURE() << "loaded";
    } catch (const ContentError& error) {
      EXPECT_EQ(error.File(), "game_config.json");
      EXPECT_EQ(error.Field(), field);
      EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
    }
  }
}

TEST(GameContentTest, ConfigWithOnlyTheRequiredFieldsGivesTheDefaults) {
  ContentFolder folder;
  // Two badge levels are enough here although BadgeLevelsShort has three refused: LoadFromFile
  // sees no badge pictures to compare with, while GameContent::Load does.
  folder.Write(GameContent::kConfigFile,
               std::string(R"({"game": {"rewardRankSteps": [1, 2, 3], "changeOfBadgeLevels": [1, 5]}})"));
  const GameConfig config =
      GameConfig::LoadFromFile(folder.Root() / GameContent::kConfigFile, "game_config.json", Kinds());
  EXPECT_EQ(config.application.targetFrameRate, 60);
  EXPECT_FALSE(config.application.enableAds);
  EXPECT_EQ(config.application.iosAppKey, "4c7e19d0");
  EXPECT_EQ(config.application.androidAppKey, "e2f6a1b3");
  EXPECT_EQ(config.boost.dailyGiftSoftReward, 29000);
  EXPECT_EQ(config.boost.rewardBoostMultiplier, 3);
  EXPECT_EQ(config.game.coldCaseReward, 150);
  EXPECT_EQ(config.game.startUpgradeCost, 500u);
  // Tuning is kept per kind and fetched with its concrete type. A kind whose fields are absent
  // from the file still has a record filled with defaults.
  const auto& brush = config.game.minigames.Get<RevealBrushTuning>(MiniGameType::RevealBrush);
  EXPECT_FLOAT_EQ(brush.revealBrushTime, 1.75f);
  EXPECT_FLOAT_EQ(brush.detectionRadius, 0.8f);
  EXPECT_FLOAT_EQ(config.game.minigames.Get<PuzzleTuning>(MiniGameType::Puzzle).snappingDistance, 1.0f);
}

TEST(GameContentTest, MissingFieldKeepsItsDefaultBesideTheOnesGiven) {
  ContentFolder folder;
  // The three kinds of field stand side by side: vipReward is given and must win over its default,
  // famousReward and hapticTimer are left out and keep theirs, and the empty ads section is
  // accepted.
  folder.Write(GameContent::kConfigFile,
               std::string(R"({"game": {"vipReward": 12000, "rewardRankSteps": [1, 2, 3],
                                        "changeOfBadgeLevels": [1, 5, 10, 20]}, "ads": {}})"));
  const GameConfig config =
      GameConfig::LoadFromFile(folder.Root() / GameContent::kConfigFile, "game_config.json", Kinds());
  EXPECT_EQ(config.game.vipReward, 12000);
  EXPECT_EQ(config.game.famousReward, 5000);
  EXPECT_FLOAT_EQ(config.game.hapticTimer, 0.2f);
}

// The file keeps the kinds' tuning in its game section, field names unchanged;
// each kind reads its own.
TEST(GameContentTest, EachKindReadsItsTuningFromTheGameSection) {
  const GameContent content = GameContent::Load(CASEFILE_ASSETS_DIR, Kinds());
  const MinigameTunings& tunings = content.config.game.minigames;
  EXPECT_FLOAT_EQ(tunings.Get<RevealBrushTuning>(MiniGameType::RevealBrush).revealGPEBrushStartPos.y, -3.0f);
  EXPECT_FLOAT_EQ(tunings.Get<ScanTuning>(MiniGameType::Scan).scanGPEScannerStartPos.y, -2.0f);
  EXPECT_FLOAT_EQ(tunings.Get<PhotoTuning>(MiniGameType::Photo).photoGPECamStartPos.y, 0.0f);
  EXPECT_FLOAT_EQ(tunings.Get<PuzzleTuning>(MiniGameType::Puzzle).snappingDistance, 1.0f);
  // Choice has no tuning of its own. Find answers null for such a kind, so a caller that cannot be
  // sure of a kind should ask with Find and test the pointer.
  EXPECT_EQ(tunings.Find(MiniGameType::Choice), nullptr);
  // Asking for a record under the wrong type throws instead of reinterpreting it: Puzzle has
  // tuning, but not a ScanTuning.
  EXPECT_THROW(tunings.Get<ScanTuning>(MiniGameType::Puzzle), std::logic_error);
}

TEST(GameContentTest, ChoiceSettingsAreReadIntoTheirRecord) {
  const GameContent content = GameContent::Load(CASEFILE_ASSETS_DIR, Kinds());
  const MinigameTemplate& step = content.assets.newLevels[0].minigames[0];
  const auto& choice = step.SettingsAs<ChoiceSettings>();
  EXPECT_EQ(choice.realData, "sprites/fingerprints/fingerprint_06.svg");
  EXPECT_EQ(choice.fakeSuspects.size(), 3u);
  // Without a sub-kind the type string is the bare kind name; with one it gets a suffix, as in
  // Scan_DNA in the last test.
  EXPECT_EQ(step.TypeString(), "Choice");
}

// One edit and the error it must cause. The pointer is a JSON Pointer into the file, such as
// /badges/0, while expectedField is written the way errors print it, badges[0]. The expected file
// is separate because a bad reference can be blamed on the file it points to.
struct BrokenContent {
  const char* name;
  const char* file;
  const char* pointer;
  std::optional<json> value;  // nullopt: remove the member
  const char* expectedFile;
  const char* expectedField;
};

class BrokenContentTest : public ::testing::TestWithParam<BrokenContent> {};

TEST_P(BrokenContentTest, RefusesToLoadNamingFileAndField) {
  const BrokenContent& broken = GetParam();
  ContentFolder folder;
  // A single edit is made to content that otherwise loads, so the error can come only from that
  // edit.
  folder.Edit(broken.file, broken.pointer, broken.value);
  try {
    GameContent::Load(folder.Root(), Kinds());
    FAIL() << "loaded broken content";
  } catch (const ContentError& error) {
    EXPECT_EQ(error.File(), broken.expectedFile) << error.what();
    EXPECT_EQ(error.Field(), broken.expectedField) << error.what();
  }
}

// Paths relative to the content root, which are also the names errors must report. As plain
// pointers to literals they are set before the table below is built during static initialisation.
const char* kConfig = "config/game_config.json";
const char* kAssets = "content/game_assets.json";
const char* kBankJob = "cases/classic/bank_job.json";

// Row names become test names, so they must be unique and hold only letters, digits and
// underscores. A nullopt value removes the target: taking out fakeData/2 leaves a choice with two
// decoys, and the error names the whole list, not the entry. A single bad entry is named by its
// index, as in photoGPECamStartPos[2]. There 1e39 is a valid double but too large for a float,
// whose limit is about 3.4e38. MissingCaseFile is the row blamed on the absent file itself, with
// no field. In the braces, pairs that start with a string build a JSON object, other values an
// array.
INSTANTIATE_TEST_SUITE_P(
    Table, BrokenContentTest,
    ::testing::Values(
        BrokenContent{"WrongTypeInConfig", kConfig, "/game/famousReward", json("5000"), kConfig,
                      "game.famousReward"},
        BrokenContent{"FrameRateBeyondAnyScreen", kConfig, "/application/targetFrameRate", json(2147483647),
                      kConfig, "application.targetFrameRate"},
        BrokenContent{"FrameRateZero", kConfig, "/application/targetFrameRate", json(0), kConfig,
                      "application.targetFrameRate"},
        BrokenContent{"OfflineCapNegative", kConfig, "/application/offlineEarningMaxHours", json(-1), kConfig,
                      "application.offlineEarningMaxHours"},
        BrokenContent{"FloatForInteger", kConfig, "/application/targetFrameRate", json(59.5), kConfig,
                      "application.targetFrameRate"},
        BrokenContent{"FloatBeyondRange", kConfig, "/game/revealBrushTime", json(1e39), kConfig,
                      "game.revealBrushTime"},
        BrokenContent{"VectorBeyondRange", kConfig, "/game/photoGPECamStartPos/2", json(-1e300), kConfig,
                      "game.photoGPECamStartPos[2]"},
        BrokenContent{"NegativeForUnsigned", kConfig, "/game/startUpgradeCost", json(-1), kConfig,
                      "game.startUpgradeCost"},
        BrokenContent{"EmptyAdsAppKey", kConfig, "/application/androidAppKey", json(""), kConfig,
                      "application.androidAppKey"},
        BrokenContent{"MisspeltConfigField", kConfig, "/game/vipRewards", json(1), kConfig,
                      "game.vipRewards"},
        BrokenContent{"RankStepsWithTwoEntries", kConfig, "/game/rewardRankSteps", json({100, 200}), kConfig,
                      "game.rewardRankSteps"},
        BrokenContent{"RankStepsMissing", kConfig, "/game/rewardRankSteps", std::nullopt, kConfig,
                      "game.rewardRankSteps"},
        BrokenContent{"BadgeLevelsShort", kConfig, "/game/changeOfBadgeLevels", json({1, 5, 10}), kConfig,
                      "game.changeOfBadgeLevels"},
        BrokenContent{"BadgeLevelNotInteger", kConfig, "/game/changeOfBadgeLevels/1", json("5"), kConfig,
                      "game.changeOfBadgeLevels[1]"},
        BrokenContent{"MissionSetOfTwo", kAssets, "/dailyMissions/2/missions/2", std::nullopt, kAssets,
                      "dailyMissions[2].missions"},
        BrokenContent{"NoMissionSets", kAssets, "/dailyMissions", json::array(), kAssets, "dailyMissions"},
        BrokenContent{"UnknownMissionType", kAssets, "/dailyMissions/0/missions/0/missionType", json("WinIt"),
                      kAssets, "dailyMissions[0].missions[0].missionType"},
        BrokenContent{"MissionSubKindNeverReported", kAssets, "/dailyMissions/0/missions/1/subGameType",
                      json("DNA"), kAssets, "dailyMissions[0].missions[1].subGameType"},
        BrokenContent{"FamousMissionBeyondList", kAssets, "/dailyMissions/2/missions/1/value", json(9),
                      kAssets, "dailyMissions[2].missions[1].value"},
        BrokenContent{"MissingBadgePicture", kAssets, "/badges/0", json("sprites/badges/nope.svg"), kAssets,
                      "badges[0]"},
        BrokenContent{"PictureOutsideAssets", kAssets, "/faceSprites/0", json("../../etc/passwd"), kAssets,
                      "faceSprites[0]"},
        BrokenContent{"MissingCaseFile", kAssets, "/vipLevels/0", json("cases/vip/none.json"),
                      "cases/vip/none.json", ""},
        BrokenContent{"CaseFileOutsideAssets", kAssets, "/vipLevels/0",
                      json(std::string(CASEFILE_ASSETS_DIR) + "/cases/vip/mayors_gala.json"), kAssets,
                      "vipLevels[0]"},
        BrokenContent{"CaseFileAboveAssets", kAssets, "/secretLevels/0",
                      json("../" + fs::path(CASEFILE_ASSETS_DIR).filename().string() +
                           "/cases/secret/midnight_train.json"),
                      kAssets, "secretLevels[0]"},
        BrokenContent{"TestLevelOutsideAssets", kAssets, "/testLevel",
                      json(std::string(CASEFILE_ASSETS_DIR) + "/cases/vip/mayors_gala.json"), kAssets,
                      "testLevel"},
        BrokenContent{"PredefinedBeyondList", kAssets, "/predefinedNewLevels/1/levelIDs/2", json(999), kAssets,
                      "predefinedNewLevels[1].levelIDs[2]"},
        // The main screen reads one case per offer card, card 0 included.
        BrokenContent{"PredefinedShortOfACard", kAssets, "/predefinedNewLevels/0/levelIDs", json({0, 1, 2}),
                      kAssets, "predefinedNewLevels[0].levelIDs"},
        BrokenContent{"OldPredefinedShortOfACard", kAssets, "/predefinedLevels/1/levelIDs", json({1, 2, 0}),
                      kAssets, "predefinedLevels[1].levelIDs"},
        BrokenContent{"UnknownMinigameKind", kBankJob, "/minigames/0/kind", json("Sudoku"), kBankJob,
                      "minigames[0].kind"},
        BrokenContent{"MissingMinigamePicture", kBankJob, "/minigames/0/settings/realData",
                      json("sprites/evidence/ghost.svg"), kBankJob, "minigames[0].settings.realData"},
        BrokenContent{"ChoiceWithTwoDecoys", kBankJob, "/minigames/0/settings/fakeData/2", std::nullopt,
                      kBankJob, "minigames[0].settings.fakeData"},
        BrokenContent{"UnknownSettingsField", kBankJob, "/minigames/0/settings/timer", json(3), kBankJob,
                      "minigames[0].settings.timer"},
        BrokenContent{"ChoiceWithoutItsEvidence", kBankJob, "/minigames/0/settings/realData", std::nullopt,
                      kBankJob, "minigames[0].settings.realData"},
        BrokenContent{"ScanWithoutItsSubKind", kBankJob, "/minigames/0", json({{"kind", "Scan"}}), kBankJob,
                      "minigames[0].settings.type"},
        BrokenContent{"SnapfaceWithUnknownSubKind", kBankJob, "/minigames/0",
                      json({{"kind", "Snapface"}, {"settings", {{"type", "Shoe"}}}}), kBankJob,
                      "minigames[0].settings.type"},
        BrokenContent{"FieldOnAKindWithoutAny", kBankJob, "/minigames/0",
                      json({{"kind", "Witness"}, {"settings", {{"type", "DNA"}}}}), kBankJob,
                      "minigames[0].settings.type"},
        BrokenContent{"TuningFieldMisspelt", kConfig, "/game/snapingDistance", json(1.0), kConfig,
                      "game.snapingDistance"},
        BrokenContent{"TuningFieldWrongType", kConfig, "/game/scanGPEScannerStartPos", json({1, 2}), kConfig,
                      "game.scanGPEScannerStartPos"},
        BrokenContent{"LayoutPositionWrongShape", kBankJob, "/minigames/0/layout/1/position", json({1}),
                      kBankJob, "minigames[0].layout[1].position"},
        BrokenContent{"CaseWithoutMinigames", kBankJob, "/minigames", json::array(), kBankJob, "minigames"},
        BrokenContent{"CaseWithoutCulprit", kBankJob, "/characterSprite", std::nullopt, kBankJob,
                      "characterSprite"}),
    [](const ::testing::TestParamInfo<BrokenContent>& info) { return std::string(info.param.name); });

TEST(GameContentTest, NotJsonNamesTheFile) {
  ContentFolder folder;
  // The text is wrong twice: the object is never closed, and 1e999 is too large for a double. The
  // JSON library reports such a number with another exception type than a syntax error, yet the
  // loader must turn it into the same ContentError.
  folder.Write(kBankJob, std::string("{\"caseType\": 1e999"));
  try {
    GameContent::Load(folder.Root(), Kinds());
    FAIL();
  } catch (const ContentError& error) {
    EXPECT_EQ(error.File(), kBankJob);
    EXPECT_NE(std::string(error.what()).find("not valid JSON"), std::string::npos);
  }
}

TEST(GameContentTest, AFolderWhereAFileBelongsIsRefusedNotReadAsEmpty) {
  ContentFolder folder;
  // The file has to go first, since a directory cannot be created under a name that a file still
  // holds. On some platforms a directory opens like a file and only reading from it fails, which
  // could pass for empty text.
  fs::remove(folder.Root() / kConfig);
  fs::create_directories(folder.Root() / kConfig);
  try {
    GameContent::Load(folder.Root(), Kinds());
    FAIL() << "a folder in place of the configuration loaded as the defaults";
  } catch (const ContentError& error) {
    EXPECT_EQ(error.File(), kConfig);
  }
}

TEST(GameContentTest, ScanMissionNeedsAKnownSubKind) {
  ContentFolder folder;
  // The edits add up in the same folder. With the kind alone changed to Scan the load is refused,
  // and adding the sub-kind DNA then makes the same mission valid. The table's
  // MissionSubKindNeverReported row sets DNA without changing the kind and is refused, so kind and
  // sub-kind are judged together.
  folder.Edit(kAssets, "/dailyMissions/0/missions/1/miniGameType", json("Scan"));
  EXPECT_THROW(GameContent::Load(folder.Root(), Kinds()), ContentError);
  folder.Edit(kAssets, "/dailyMissions/0/missions/1/subGameType", json("DNA"));
  const GameContent content = GameContent::Load(folder.Root(), Kinds());
  // Kind and sub-kind are joined by an underscore. The shipped case tests compare this string with
  // the type strings of the steps, so both must be built alike for a mission to find its minigame.
  EXPECT_EQ(content.assets.dailyMissions[0].missions[1].GetMissionTypeString(), "Scan_DNA");
}

}  // namespace
}  // namespace Vantor
