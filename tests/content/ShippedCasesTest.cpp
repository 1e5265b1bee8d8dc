#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "cases/Level.h"
#include "content/GameContent.h"
#include "content/MiniGameType.h"
#include "content/MissionInfo.h"
#include "engine/core/Scene.h"
#include "engine/i18n/TermTable.h"
#include "harness/HeadlessHarness.h"
#include "minigames/choice/ChoiceSettings.h"
#include "minigames/common/MinigameKindList.h"
#include "minigames/find/FindSettings.h"
#include "minigames/lie_detector/LieDetectorSettings.h"
#include "minigames/line_up/LineUpSettings.h"
#include "minigames/photo/PhotoSettings.h"
#include "minigames/scan/ScanSettings.h"
#include "minigames/scan_suspect/ScanSuspectSettings.h"
#include "minigames/snapface/SnapfaceSettings.h"
#include "minigames/witness/WitnessSettings.h"

namespace Vantor {
namespace {

// Authoring rules of the shipped cases that the loader cannot know: a case is
// one story around one culprit, whose number ties the portrait, the offer-card
// silhouette and the face the player assembles.
class ShippedCasesTest : public ::testing::Test {
 protected:
  // Loading happens once per suite because each test needs the whole content and none changes it.
  static void SetUpTestSuite() {
    s_content = std::make_unique<GameContent>(
        GameContent::Load(CASEFILE_ASSETS_DIR, ContentKinds(AllMinigameKinds())));
  }
  static void TearDownTestSuite() { s_content.reset(); }

  // The returned pointers refer to templates owned by s_content, so they are valid only until
  // TearDownTestSuite() resets it.
  static std::vector<const CaseTemplate*> AllCases() {
    const GameAssets& assets = s_content->assets;
    std::vector<const CaseTemplate*> cases;
    std::set<std::string> files;  // the older classic list shares its files with the new one
    for (const auto* list :
         {&assets.levels, &assets.newLevels, &assets.famousLevels, &assets.vipLevels, &assets.secretLevels}) {
      for (const CaseTemplate& level : *list) {
        // insert() reports true only the first time a file name is seen. A case present in two
        // lists is therefore checked once, through the list that comes first in the loop.
        if (files.insert(level.file).second) cases.push_back(&level);
      }
    }
    return cases;
  }

  // Maps a Snapface sub-kind to the sprite list its target must come from. Any value other than
  // the three tested here ends up with the fingerprints.
  static const std::vector<std::string>& Pool(const std::string& snapfaceType) {
    const GameAssets& assets = s_content->assets;
    if (snapfaceType == "Face") return assets.faceSprites;
    if (snapfaceType == "Weapon") return assets.weaponSprites;
    if (snapfaceType == "DNA") return assets.dnaSprites;
    return assets.fingerprintSprites;
  }

  // The suspect number NN of a picture named <prefix>NN.svg, or "" when the
  // picture is not one of that family.
  static std::string SuspectNumber(const std::string& picture, const std::string& prefix) {
    // The prefix becomes part of the pattern, so it must not contain characters special to regular
    // expressions. The whole path has to match: portrait_07.svg gives "07", while portrait_7.svg
    // gives "". The number stays text, which keeps its leading zero in comparisons.
    const std::regex pattern(prefix + "([0-9]{2})\\.svg");
    std::smatch match;
    return std::regex_match(picture, match, pattern) ? match[1].str() : "";
  }

  inline static std::unique_ptr<GameContent> s_content;
};

TEST_F(ShippedCasesTest, EveryCaseHasAStoryOfThreeToSixStepsEndingOnItsCulpritsFace) {
  for (const CaseTemplate* level : AllCases()) {
    SCOPED_TRACE(level->file);
    const std::string number = SuspectNumber(level->characterSprite, "sprites/suspects/portrait_");
    // An empty number has to stop the test here. Otherwise a silhouette outside its own family
    // would also yield "" and the two would compare as equal.
    ASSERT_FALSE(number.empty()) << level->characterSprite;
    EXPECT_EQ(SuspectNumber(level->offerCardSprite, "sprites/cards/silhouette_"), number);
    EXPECT_GE(level->minigames.size(), 3u);
    EXPECT_LE(level->minigames.size(), 6u);

    const MinigameTemplate& last = level->minigames.back();
    // The type is asserted before the settings are read as SnapfaceSettings, since that reading is
    // only meaningful for a Snapface step.
    ASSERT_EQ(last.TypeString(), "Snapface_Face");
    const auto& face = last.SettingsAs<SnapfaceSettings>();
    EXPECT_EQ(SuspectNumber(face.targetSprite, "sprites/faces/face_"), number);
    // The final face is optional. When given, it must be the very portrait of the case, compared
    // by full path and not just by number.
    if (!face.finalFaceSprite.empty()) {
      EXPECT_EQ(face.finalFaceSprite, level->characterSprite);
    }
  }
}

TEST_F(ShippedCasesTest, ChoicesPointAtTheCulpritAmongDistinctDecoys) {
  for (const CaseTemplate* level : AllCases()) {
    for (std::size_t i = 0; i < level->minigames.size(); ++i) {
      const MinigameTemplate& step = level->minigames[i];
      if (step.kind != MiniGameType::Choice) continue;
      SCOPED_TRACE(level->file + " minigames[" + std::to_string(i) + "]");
      const auto& choice = step.SettingsAs<ChoiceSettings>();
      EXPECT_EQ(choice.realSuspect, level->characterSprite);
      // A set drops repeats, so its size counts distinct values. Three different decoys plus the
      // real item give 4; a decoy equal to the real item, or to another decoy, would leave 3.
      std::set<std::string> data(choice.fakeData.begin(), choice.fakeData.end());
      data.insert(choice.realData);
      EXPECT_EQ(data.size(), 4u) << "the evidence and its decoys must all differ";
      std::set<std::string> suspects(choice.fakeSuspects.begin(), choice.fakeSuspects.end());
      suspects.insert(choice.realSuspect);
      EXPECT_EQ(suspects.size(), 4u) << "the culprit and the decoy suspects must all differ";
    }
  }
}

// A find step shows a photo taken earlier in the same case, and the right
// weapon is the one in that photo: otherwise the player picks from whatever
// the shared picture last held.
TEST_F(ShippedCasesTest, EveryFindShowsAnEarlierPhotoOfItsRightWeapon) {
  const int snapshots = static_cast<int>(s_content->assets.photoEvidencesRenderTexture.size());
  for (const CaseTemplate* level : AllCases()) {
    for (std::size_t i = 0; i < level->minigames.size(); ++i) {
      const MinigameTemplate& step = level->minigames[i];
      if (step.kind == MiniGameType::Photo) {
        for (const auto& piece : step.SettingsAs<PhotoSettings>().evidences)
          EXPECT_LT(piece.index, snapshots) << level->file << ": a piece without a snapshot picture";
      }
      if (step.kind != MiniGameType::Find) continue;
      SCOPED_TRACE(level->file + " minigames[" + std::to_string(i) + "]");
      const auto& find = step.SettingsAs<FindSettings>();
      std::string photographed;
      for (std::size_t j = 0; j < i; ++j) {
        if (level->minigames[j].kind != MiniGameType::Photo) continue;
        for (const auto& piece : level->minigames[j].SettingsAs<PhotoSettings>().evidences)
          if (piece.index == find.evidenceTextureIndex) photographed = piece.picture;
      }
      EXPECT_EQ(photographed, find.weapons[static_cast<std::size_t>(find.trueIndex)]);
    }
  }
}

// The detector shows the case's culprit lying next to someone else.
TEST_F(ShippedCasesTest, LieDetectorsCatchTheCulpritBesideAnotherSuspect) {
  for (const CaseTemplate* level : AllCases()) {
    for (std::size_t i = 0; i < level->minigames.size(); ++i) {
      const MinigameTemplate& step = level->minigames[i];
      if (step.kind != MiniGameType::LieDetector) continue;
      SCOPED_TRACE(level->file + " minigames[" + std::to_string(i) + "]");
      const auto& detector = step.SettingsAs<LieDetectorSettings>();
      EXPECT_EQ(detector.Liar(), level->characterSprite);
      // The liar check says nothing about the other picture, so the two sides are compared as
      // well.
      EXPECT_NE(detector.leftSuspect, detector.rightSuspect);
    }
  }
}

// The weapon under the glass is in the culprit's pocket, and the print or DNA a
// scan finds comes back in a later choice that names its owner.
TEST_F(ShippedCasesTest, ScansPointAtTheCulprit) {
  for (const CaseTemplate* level : AllCases()) {
    const std::string number = SuspectNumber(level->characterSprite, "sprites/suspects/portrait_");
    for (std::size_t i = 0; i < level->minigames.size(); ++i) {
      const MinigameTemplate& step = level->minigames[i];
      SCOPED_TRACE(level->file + " minigames[" + std::to_string(i) + "]");
      if (step.kind == MiniGameType::ScanSuspect) {
        const auto& scan = step.SettingsAs<ScanSuspectSettings>();
        const std::string& carrier = scan.isLeftSuspect ? scan.leftSuspect : scan.rightSuspect;
        EXPECT_EQ(SuspectNumber(carrier, "sprites/faces/face_"), number);
      }
      if (step.kind != MiniGameType::Scan || step.settings->subKind == "Weapon") continue;
      const std::string& clue = step.SettingsAs<ScanSettings>().evidence.picture;
      const bool named = std::any_of(level->minigames.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                     level->minigames.end(), [&](const MinigameTemplate& later) {
                                       return later.kind == MiniGameType::Choice &&
                                              later.SettingsAs<ChoiceSettings>().realData == clue;
                                     });
      EXPECT_TRUE(named) << clue << " is never tied to its owner";
    }
  }
}

// What a witness remembers of a face, and the strips of a face pinned over a
// line-up, are the culprit's: the line-up is solved by the clues alone.
TEST_F(ShippedCasesTest, LineUpsAndWitnessesPointAtTheCulprit) {
  // Accepts a whole face or one of its strips 0 to 4, and captures the suspect number in group 1:
  // both face_07.svg and face_07_band3.svg give "07".
  const std::regex faceBand("sprites/faces/face_([0-9]{2})(_band[0-4])?\\.svg");
  for (const CaseTemplate* level : AllCases()) {
    const std::string number = SuspectNumber(level->characterSprite, "sprites/suspects/portrait_");
    for (std::size_t i = 0; i < level->minigames.size(); ++i) {
      const MinigameTemplate& step = level->minigames[i];
      SCOPED_TRACE(level->file + " minigames[" + std::to_string(i) + "]");
      // Filled by line-up and witness steps only; for other kinds it stays empty and the clue loop
      // below does nothing.
      std::vector<std::string> faceClues;
      if (step.kind == MiniGameType::LineUp) {
        const auto& lineUp = step.SettingsAs<LineUpSettings>();
        // The culprit is stored as an index into the suspects. The line-up uses face pictures and
        // the case a portrait, so only their numbers can be compared.
        EXPECT_EQ(
            SuspectNumber(lineUp.suspects[static_cast<std::size_t>(lineUp.culprit)], "sprites/faces/face_"),
            number);
        faceClues = lineUp.clues;
      } else if (step.kind == MiniGameType::Witness) {
        for (const auto& clue : step.SettingsAs<WitnessSettings>().clues) faceClues.push_back(clue.image);
        // A witness whose picture is not a suspect portrait yields "", which differs from a real
        // number and passes.
        EXPECT_NE(SuspectNumber(step.SettingsAs<WitnessSettings>().witness, "sprites/suspects/portrait_"),
                  number)
            << "the culprit is not the witness";
      }
      for (const std::string& clue : faceClues) {
        std::smatch match;
        // Clues may show things other than a face. Those do not match the pattern and are passed
        // over without an error.
        if (std::regex_match(clue, match, faceBand)) {
          EXPECT_EQ(match[1].str(), number) << clue;
        }
      }
    }
  }
}

// A strip ring needs its decoys from the same pool as the target, or the bands
// of the pictures would not line up.
TEST_F(ShippedCasesTest, EveryAssemblyTargetIsInItsPoolWithEnoughDecoys) {
  for (const CaseTemplate* level : AllCases()) {
    for (std::size_t i = 0; i < level->minigames.size(); ++i) {
      const MinigameTemplate& step = level->minigames[i];
      if (step.kind != MiniGameType::Snapface) continue;
      SCOPED_TRACE(level->file + " minigames[" + std::to_string(i) + "]");
      const auto& snapface = step.SettingsAs<SnapfaceSettings>();
      const std::vector<std::string>& pool = Pool(snapface.subKind);
      EXPECT_NE(std::find(pool.begin(), pool.end(), snapface.targetSprite), pool.end())
          << snapface.targetSprite;
      // One picture of the pool is the target itself, so a pool of 10 can supply at most 9 others.
      // The size is cast before subtracting so that an empty pool gives -1 instead of wrapping to
      // a huge unsigned number.
      EXPECT_GE(static_cast<int>(pool.size()) - 1, snapface.otherPartCount);
    }
  }
}

TEST_F(ShippedCasesTest, EveryCaseTitleAndStoryIsTranslated) {
  harness::HeadlessHarness harness;
  engine::Scene& scene = harness.Scenes().CreateScene("Cases");
  const std::filesystem::path i18n = std::filesystem::path(CASEFILE_ASSETS_DIR) / "i18n";
  for (const char* language : {"en", "fr"}) {
    const engine::TermTable terms = engine::TermTable::Load(i18n / (std::string(language) + ".json"));
    for (const CaseTemplate* level : AllCases()) {
      const std::string key = scene.CreateObject().AddComponent<Level>(*level).caseNameKey();
      for (const std::string& term : {key, key + "_story"}) {
        const std::string* text = terms.Find(term);
        EXPECT_TRUE(text != nullptr && !text->empty()) << language << ": no text \"" << term << "\"";
      }
    }
  }
}

// The offers, the case book and the week of secret cases draw from these lists;
// a short list shows the same case again within days.
TEST_F(ShippedCasesTest, TheListsHoldACaseForEveryOfferAndEveryDayOfTheWeek) {
  const GameAssets& assets = s_content->assets;
  EXPECT_GE(assets.newLevels.size(), 40u);
  EXPECT_GE(assets.famousLevels.size(), 8u);
  EXPECT_GE(assets.vipLevels.size(), 6u);
  EXPECT_GE(assets.secretLevels.size(), 7u) << "one secret case for each day of the week";
}

// Every kind is met often enough that a player learns it, and a daily mission
// counting it can be done.
TEST_F(ShippedCasesTest, EveryKindIsPlayedInAtLeastSixCases) {
  std::map<MiniGameType, int> cases;
  for (const CaseTemplate* level : AllCases()) {
    std::set<MiniGameType> kinds;
    for (const MinigameTemplate& step : level->minigames) kinds.insert(step.kind);
    for (const MiniGameType kind : kinds) ++cases[kind];
  }
  for (int value = 0; !MiniGameTypeName(static_cast<MiniGameType>(value)).empty(); ++value) {
    const auto kind = static_cast<MiniGameType>(value);
    EXPECT_GE(cases[kind], 6) << MiniGameTypeName(kind);
  }
}

// The week's mission sets use every mission type, and each target names
// something a shipped case offers: a kind some case plays, a famous case that
// exists.
TEST_F(ShippedCasesTest, MissionSetsCoverEveryMissionTypeWithTargetsThatExist) {
  const GameAssets& assets = s_content->assets;
  EXPECT_GE(assets.dailyMissions.size(), 7u);
  std::set<std::string> played;
  for (const CaseTemplate* level : AllCases())
    for (const MinigameTemplate& step : level->minigames) played.insert(step.TypeString());

  std::set<MissionType> types;
  std::set<std::string> countedKinds;
  for (std::size_t i = 0; i < assets.dailyMissions.size(); ++i) {
    for (const MissionInfo& mission : assets.dailyMissions[i].missions) {
      SCOPED_TRACE("dailyMissions[" + std::to_string(i) + "] " +
                   std::string(MissionTypeName(mission.missionType)));
      types.insert(mission.missionType);
      EXPECT_GE(mission.reward, 1);
      if (mission.missionType == MissionType::CheckXMinigameCount) {
        countedKinds.insert(mission.GetMissionTypeString());
        EXPECT_TRUE(played.count(mission.GetMissionTypeString())) << mission.GetMissionTypeString();
      }
      if (mission.missionType == MissionType::CheckSpecificFamousCaseIndexXFinished) {
        EXPECT_LT(mission.value, static_cast<int>(assets.famousLevels.size()));
      }
    }
  }
  for (int value = 0; value <= static_cast<int>(MissionType::FinishXColdCase); ++value)
    EXPECT_TRUE(types.count(static_cast<MissionType>(value)))
        << MissionTypeName(static_cast<MissionType>(value)) << " is in no mission set";
  EXPECT_GE(countedKinds.size(), 4u) << "the minigame missions count several kinds and sub-kinds";
}

}  // namespace
}  // namespace Vantor
