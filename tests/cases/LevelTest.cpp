/*
 * Checks how a case title becomes its name key, what starting a level resets, and which plain
 * integers count as a case type; levels are built as components in a headless scene.
 */
#include <gtest/gtest.h>

#include "cases/CaseType.h"
#include "cases/Level.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "harness/HeadlessHarness.h"

namespace Vantor {
namespace {

CaseTemplate Titled(std::string title) {
  CaseTemplate caseTemplate;
  caseTemplate.caseType = std::move(title);
  return caseTemplate;
}

TEST(LevelTest, CaseNameKeyIsTheLowerCaseTitleWithSpacesAndApostrophesAsUnderscores) {
  harness::HeadlessHarness harness;
  engine::Scene& scene = harness.Scenes().CreateScene("Cases");
  // Each space or apostrophe becomes one underscore, with no trimming or merging, and a hyphen
  // stays. Two leading spaces after the level_ prefix therefore give three underscores in a row.
  for (const auto& [title, key] : {std::pair{"Bank Job's End", "level_bank_job_s_end"},
                                   std::pair{"The Mayor's Gala", "level_the_mayor_s_gala"},
                                   std::pair{"Workshop Break-In", "level_workshop_break-in"},
                                   std::pair{"  Two  Spaces", "level___two__spaces"}}) {
    const CaseTemplate caseTemplate = Titled(title);
    const Level& level = scene.CreateObject().AddComponent<Level>(caseTemplate);
    EXPECT_EQ(level.caseNameKey(), key);
  }
}

TEST(LevelTest, InitClearsTheSharedFlagsAndRemembersIndexAndStartTime) {
  harness::HeadlessHarness harness;
  engine::Scene& scene = harness.Scenes().CreateScene("Cases");
  // Moves the clock off zero, so a start time that was never set would fail the check at the end.
  harness.RunSeconds(0.5);
  const CaseTemplate caseTemplate = Titled("Harbour Night");
  Level& level = scene.CreateObject().AddComponent<Level>(caseTemplate);
  // The flags are static and outlive a level, so they are raised first to make Init's clearing
  // visible.
  Level::continued = Level::minigameFinished = Level::minigameSkipped = true;

  level.Init(3);
  EXPECT_FALSE(Level::continued);
  EXPECT_FALSE(Level::minigameFinished);
  EXPECT_FALSE(Level::minigameSkipped);
  EXPECT_EQ(level.levelIndex(), 3);
  EXPECT_EQ(level.currentMinigameIndex(), 0);
  EXPECT_FLOAT_EQ(level.currentMinigameStartTime(), static_cast<float>(engine::Time::RealtimeSinceStartup()));
  EXPECT_GT(level.currentMinigameStartTime(), 0.4f);
}

TEST(CaseTypeTest, PlainValuesOutsideTheFiveKindsAreNoCaseType) {
  EXPECT_EQ(CaseTypeFromValue(0), CaseType::NormalCase);
  EXPECT_EQ(CaseTypeFromValue(4), CaseType::SecretCase);
  EXPECT_EQ(CaseTypeFromValue(-1), std::nullopt);
  EXPECT_EQ(CaseTypeFromValue(5), std::nullopt);
}

}  // namespace
}  // namespace Vantor
