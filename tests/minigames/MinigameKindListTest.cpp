/*
 * Checks the list of minigame kinds from both ends: the kinds built into the game against a table
 * written out by hand, and one extra kind carried through content loading. The first two tests
 * look at the kind objects alone: names, values, sub-kinds, tuning fields and the clashes that are
 * refused. The ExtraKindTest fixture then writes a case, a mission and a tuning value for the
 * extra kind into a content folder, and its tests load that folder whole or after breaking one
 * field. A failed load must name the file and the field at fault.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>

#include "content/ContentError.h"
#include "content/ContentFolder.h"
#include "content/GameContent.h"
#include "minigames/TestMinigameKinds.h"
#include "minigames/choice/ChoiceSettings.h"
#include "minigames/common/MinigameKindList.h"
#include "minigames/extra_kinds/stakeout/StakeoutSettings.h"
#include "minigames/extra_kinds/stakeout/StakeoutTuning.h"

namespace Vantor {
namespace {

using nlohmann::json;

struct ShippedKind {
  std::vector<std::string> subKinds;
  std::vector<std::string> tuningFields;
};

// Every shipped kind, its sub-kinds (the settings' "type") and its fields in
// the configuration's game section.
const std::map<MiniGameType, ShippedKind>& Shipped() {
  // In each entry the first inner list is the sub-kinds and the second the tuning fields, so Photo
  // has no sub-kinds and one field. A bare {} leaves both empty.
  static const std::map<MiniGameType, ShippedKind> kinds = {
      {MiniGameType::Choice, {}},
      {MiniGameType::Collect, {}},
      {MiniGameType::Find, {}},
      {MiniGameType::LineUp, {}},
      {MiniGameType::Snapface, {{"Face", "Weapon", "DNA", "Fingerprint"}, {}}},
      {MiniGameType::Photo, {{}, {"photoGPECamStartPos"}}},
      {MiniGameType::Puzzle, {{}, {"snappingDistance"}}},
      {MiniGameType::RevealBrush,
       {{"Fingerprint", "DNA"}, {"revealBrushTime", "detectionRadius", "revealGPEBrushStartPos"}}},
      {MiniGameType::Scan, {{"Fingerprint", "DNA", "Weapon"}, {"scanGPEScannerStartPos"}}},
      {MiniGameType::ScanSuspect, {}},
      {MiniGameType::Witness, {}},
      {MiniGameType::LieDetector, {}},
      {MiniGameType::AnalyseDNA, {}},
      {MiniGameType::Rotate, {}},
      {MiniGameType::DrawBody, {}},
  };
  return kinds;
}

TEST(MinigameKindListTest, TheFoldersGiveTheFifteenShippedKinds) {
  const auto& kinds = AllMinigameKinds();
  ASSERT_EQ(kinds.size(), Shipped().size());
  std::set<int> values;
  for (const MinigameKind* kind : kinds) {
    SCOPED_TRACE(std::string(kind->Name()));
    const auto shipped = Shipped().find(kind->Type());
    ASSERT_NE(shipped, Shipped().end());
    values.insert(static_cast<int>(kind->Type()));
    // The name is the counter key and analytics name: it never changes.
    EXPECT_EQ(kind->Name(), MiniGameTypeName(kind->Type()));
    EXPECT_EQ(kind->SubKinds(), shipped->second.subKinds);
    // Vectors compare element by element, so the order of the fields counts as well as their
    // names.
    EXPECT_EQ(kind->TuningFields(), shipped->second.tuningFields);
    // A kind that can be played can be played by the built-in player too.
    EXPECT_EQ(static_cast<bool>(kind->CreateManager()), static_cast<bool>(kind->CreateAutoplay()));
  }
  // Fifteen distinct whole numbers with 0 the lowest and 14 the highest leave no gap, and a value
  // used twice would shrink the set.
  EXPECT_EQ(values.size(), 15u);
  EXPECT_EQ(*values.begin(), 0);
  EXPECT_EQ(*values.rbegin(), 14);
}

TEST(MinigameKindListTest, TwoKindsCannotShareANameOrAValue) {
  const auto define = [](int value, const char* name) {
    MinigameKind::Definition definition;
    definition.type = static_cast<MiniGameType>(value);
    definition.name = name;
    definition.readSettings = [](const ContentReader&) { return nullptr; };
    return definition;
  };
  // Each of the two clashes in one respect only: 40 is a free value with a taken name, while
  // "Scanner" is a free name on Scan's value.
  const MinigameKind twin(define(40, "Choice"));
  const MinigameKind sameValue(define(static_cast<int>(MiniGameType::Scan), "Scanner"));
  for (const MinigameKind* clash : {&twin, &sameValue}) {
    // A fresh copy each round, so the second clash is not refused because of the first.
    std::vector<const MinigameKind*> kinds = AllMinigameKinds();
    kinds.push_back(clash);
    EXPECT_THROW(ContentKinds(kinds), std::logic_error) << clash->Name();
  }
  // A kind that reads no settings could not refuse a misspelt field.
  MinigameKind::Definition withoutReader = define(41, "Stakeout");
  withoutReader.readSettings = nullptr;
  // The constructor itself must throw, before any list is built. The braces matter: with
  // parentheses the statement would declare a variable named withoutReader.
  EXPECT_THROW(MinigameKind{withoutReader}, std::logic_error);
}

// A kind added as one folder (tests/minigames/extra_kinds/stakeout/, built
// only into the tests) is known to cases, missions and the configuration.
class ExtraKindTest : public ::testing::Test {
 protected:
  static constexpr const char* kCase = "cases/vip/stakeout.json";
  static constexpr const char* kAssets = "content/game_assets.json";
  static constexpr const char* kConfig = "config/game_config.json";

  // GoogleTest builds a new fixture for each test, so these edits are made afresh every time. All
  // three must stay valid together, since the failing tests break one thing and expect that error
  // alone.
  ExtraKindTest() : m_kinds(ContentKinds(TestMinigameKinds())) {
    m_folder.Write(
        kCase,
        json{{"caseType", "Night Watch"},
             {"characterName", "Ada Crane"},
             {"characterSprite", "sprites/suspects/suspect_01.svg"},
             {"offerCardSprite", "sprites/cards/silhouette.svg"},
             {"minigames",
              {{{"kind", "Stakeout"},
                {"settings",
                 {{"type", "Night"}, {"suspect", "sprites/suspects/suspect_01.svg"}, {"hours", 5}}}},
               {{"kind", "Scan"},
                {"settings",
                 {{"type", "DNA"},
                  {"scene", "sprites/scan/scene_desk.svg"},
                  {"evidence", {{"picture", "sprites/dna/dna_05.svg"}, {"position", {1.0, -1.0}}}}}}}}}});
    // In a JSON pointer "-" is the place after the last element, so the case is appended and the
    // load test finds it with back().
    m_folder.Edit(kAssets, "/vipLevels/-", json(kCase));
    m_folder.Edit(kAssets, "/dailyMissions/0/missions/1",
                  json{{"missionType", "CheckXMinigameCount"},
                       {"miniGameType", "Stakeout"},
                       {"subGameType", "Night"},
                       {"value", 2},
                       {"reward", 100}});
    m_folder.Edit(kConfig, "/game/stakeoutPatience", json(6.5));
  }

  // Returns the load's ContentError for the caller to inspect; any other exception escapes and
  // fails the test. ADD_FAILURE is used because the fatal FAIL cannot stand in a function that
  // returns a value.
  ContentError LoadExpectingError(const MinigameKinds& kinds) const {
    try {
      GameContent::Load(m_folder.Root(), kinds);
    } catch (const ContentError& error) {
      return error;
    }
    ADD_FAILURE() << "loaded";
    return ContentError("", "", "");
  }

  ContentFolder m_folder;
  MinigameKinds m_kinds;
};

TEST_F(ExtraKindTest, ItsCasesMissionsAndTuningLoad) {
  const GameContent content = GameContent::Load(m_folder.Root(), m_kinds);
  const CaseTemplate& stakeout = content.assets.vipLevels.back();
  ASSERT_EQ(stakeout.minigames.size(), 2u);
  const MinigameTemplate& step = stakeout.minigames[0];
  // The shipped kinds fill 0 to 14, so the extra one takes 15.
  EXPECT_EQ(step.kind, static_cast<MiniGameType>(15));
  EXPECT_EQ(step.TypeString(), "Stakeout_Night");
  EXPECT_EQ(step.SettingsAs<StakeoutSettings>().suspect, "sprites/suspects/suspect_01.svg");
  EXPECT_EQ(step.SettingsAs<StakeoutSettings>().hours, 5);
  // Asking a step for another kind's settings throws instead of handing back the wrong type.
  EXPECT_THROW(step.SettingsAs<ChoiceSettings>(), std::logic_error);
  EXPECT_EQ(stakeout.minigames[1].TypeString(), "Scan_DNA");
  EXPECT_EQ(content.assets.dailyMissions[0].missions[1].GetMissionTypeString(), "Stakeout_Night");
  EXPECT_FLOAT_EQ(
      content.config.game.minigames.Get<StakeoutTuning>(static_cast<MiniGameType>(15)).stakeoutPatience,
      6.5f);
}

TEST_F(ExtraKindTest, TheGameWithoutTheFolderRefusesIt) {
  // The case and the mission name the unknown kind too, yet the configuration's field is the one
  // that must be reported.
  const ContentError error = LoadExpectingError(ContentKinds(AllMinigameKinds()));
  EXPECT_EQ(error.File(), kConfig);
  EXPECT_EQ(error.Field(), "game.stakeoutPatience");
}

TEST_F(ExtraKindTest, ItsSettingsAreValidatedNamingFileAndField) {
  struct Broken {
    const char* pointer;
    std::optional<json> value;
    const char* field;
  };
  for (const Broken& broken :
       {Broken{"/minigames/0/settings/suspect", std::nullopt, "minigames[0].settings.suspect"},
        Broken{"/minigames/0/settings/type", json("Dusk"), "minigames[0].settings.type"},
        Broken{"/minigames/0/settings/hours", json(0), "minigames[0].settings.hours"},
        Broken{"/minigames/0/settings/mood", json("calm"), "minigames[0].settings.mood"}}) {
    SCOPED_TRACE(broken.field);
    // Kept so that each round breaks a single field. The checks below are EXPECTs, which carry on
    // after a mismatch, so the original is still written back.
    const json original = m_folder.Read(kCase);
    m_folder.Edit(kCase, broken.pointer, broken.value);
    const ContentError error = LoadExpectingError(m_kinds);
    EXPECT_EQ(error.File(), kCase);
    EXPECT_EQ(error.Field(), broken.field) << error.what();
    m_folder.Write(kCase, original);
  }
}

TEST_F(ExtraKindTest, ItsMissionSubKindIsChecked) {
  // The case keeps its valid "Night", so the error must come from the mission, in the assets file.
  m_folder.Edit(kAssets, "/dailyMissions/0/missions/1/subGameType", json("Dusk"));
  const ContentError error = LoadExpectingError(m_kinds);
  EXPECT_EQ(error.File(), kAssets);
  EXPECT_EQ(error.Field(), "dailyMissions[0].missions[1].subGameType");
}

}  // namespace
}  // namespace Vantor
