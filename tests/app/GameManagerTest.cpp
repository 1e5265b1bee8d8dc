/*
 * Checks how the game manager launches a case: which content list supplies the template, what is
 * reported, what becomes of the previous level, and that a second manager gives way. The fixture
 * puts a manager in the first scene and starts the root; tests then call StartGame, let frames
 * pass and read the current level and the recorded events. Configuration that a start reads is set
 * before StartWithGameManager.
 */
#include <gtest/gtest.h>

#include "app/RootRig.h"
#include "cases/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "minigames/extra_kinds/scripted/ScriptedMinigameManager.h"

namespace apptest {
namespace {

using Vantor::CaseTemplate;
using Vantor::CaseType;
using Vantor::GameManager;
using Vantor::Level;

class GameManagerTest : public RootRig {
 protected:
  // The root and a game manager in one scene, started.
  GameManager& StartWithGameManager() {
    RegisterFirstScene(
        [](engine::Scene& scene) { scene.CreateObject("GameManager").AddComponent<GameManager>(); });
    StartRoot();
    GameManager* manager = GameManager::Instance();
    // An EXPECT, since the ASSERT macros return without a value and this method returns a
    // reference.
    EXPECT_NE(manager, nullptr);
    // The shipped cases' kinds may not have their managers yet: a scripted step stands in.
    manager->SetMinigameFactory([](engine::GameObject& host, const Vantor::MinigameTemplate&) {
      return &host.AddComponent<Vantor::ScriptedMinigameManager>();
    });
    return *manager;
  }

  // Counts the levels that exist in the scenes, not just the one the manager points to, so a
  // leftover copy would show up as 2.
  std::size_t LevelCount() { return harness.Scenes().FindObjectsOfType<Level>(true).size(); }
};

struct CaseLaunch {
  const char* name;
  CaseType type;
  int index;
  bool useOldLevel;
  const char* mode;
  // A pointer to member, because the table is built before any fixture has content. The test
  // applies it to its own content.assets.
  std::vector<CaseTemplate> Vantor::GameAssets::*list;
};

// WithParamInterface rather than TestWithParam, because the fixture already brings in
// testing::Test through its base.
class GameManagerLaunchTest : public GameManagerTest, public ::testing::WithParamInterface<CaseLaunch> {};

TEST_P(GameManagerLaunchTest, CopiesTheTemplateOfItsListReportsTheModeAndInitialisesTheCopy) {
  const CaseLaunch& launch = GetParam();
  content.config.game.useOldLevel = launch.useOldLevel;
  GameManager& manager = StartWithGameManager();
  // 7 matches no index in the table, so a reported level of "7" can only be the finished count and
  // not the launched index.
  Vantor::ApplicationManager::datas().SetLevelFinishedCount(7);
  // All three start as true, so finding them false later shows that StartGame reset them.
  Level::continued = Level::minigameFinished = Level::minigameSkipped = true;

  manager.StartGame(launch.index, launch.type);
  Frames(2);

  Level* level = manager.currentLevel();
  ASSERT_NE(level, nullptr);
  // The index is not range checked here: the Classic row uses index 3, so newLevels needs at least
  // four entries.
  const CaseTemplate& expected = (content.assets.*launch.list)[static_cast<std::size_t>(launch.index)];
  // Compares addresses: the level has to refer to the list's own entry, and an equal copy would
  // fail.
  EXPECT_EQ(&level->Template(), &expected);
  EXPECT_EQ(level->caseType, expected.caseType);
  EXPECT_EQ(level->characterName, expected.characterName);
  EXPECT_EQ(level->characterSprite, expected.characterSprite);
  EXPECT_EQ(level->offerCardSprite, expected.offerCardSprite);
  EXPECT_EQ(level->levelIndex(), launch.index);
  EXPECT_EQ(level->currentMinigameIndex(), 0);
  EXPECT_FALSE(Level::continued || Level::minigameFinished || Level::minigameSkipped);

  const auto started = EventsNamed("game started");
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].Text("mode"), launch.mode);
  EXPECT_EQ(started[0].Text("level"), "7");
  const auto skin = EventsNamed("play skin");
  ASSERT_EQ(skin.size(), 1u);
  EXPECT_EQ(skin[0].Text("name"), expected.caseType);
}

// Normal and cold cases share a list, chosen by useOldLevel: newLevels when it is false, levels
// when it is true. Both report "classic" either way. The famous, VIP and secret rows each name a
// list of their own.
INSTANTIATE_TEST_SUITE_P(
    Table, GameManagerLaunchTest,
    ::testing::Values(
        CaseLaunch{"Classic", CaseType::NormalCase, 3, false, "classic", &Vantor::GameAssets::newLevels},
        CaseLaunch{"ColdUsesTheClassicList", CaseType::ColdCase, 1, false, "classic",
                   &Vantor::GameAssets::newLevels},
        CaseLaunch{"OlderClassicList", CaseType::NormalCase, 2, true, "classic", &Vantor::GameAssets::levels},
        CaseLaunch{"ColdWithTheOlderList", CaseType::ColdCase, 0, true, "classic",
                   &Vantor::GameAssets::levels},
        CaseLaunch{"Famous", CaseType::FamousCase, 1, false, "famous", &Vantor::GameAssets::famousLevels},
        CaseLaunch{"Vip", CaseType::VIPCase, 0, false, "vip", &Vantor::GameAssets::vipLevels},
        CaseLaunch{"Secret", CaseType::SecretCase, 0, false, "secret", &Vantor::GameAssets::secretLevels}),
    [](const ::testing::TestParamInfo<CaseLaunch>& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, NextCaseReplacesThePreviousCopy) {
  GameManager& manager = StartWithGameManager();
  manager.StartGame(0, CaseType::NormalCase);
  Frames(1);
  // A handle rather than a raw pointer, so it can still be asked whether the level is alive after
  // the second launch has replaced it.
  engine::Handle<Level> first = manager.currentLevel();

  manager.StartGame(0, CaseType::NormalCase);  // the same case again: still a fresh copy
  Frames(1);
  EXPECT_FALSE(first.IsAlive());
  ASSERT_NE(manager.currentLevel(), nullptr);
  EXPECT_EQ(LevelCount(), 1u);
}

TEST_F(GameManagerTest, CaseThatDoesNotExistIsRefusedAndEndsThePreviousOne) {
  GameManager& manager = StartWithGameManager();
  manager.StartGame(0, CaseType::FamousCase);
  Frames(1);
  // Drops the report of the valid launch, so the final check sees only what the refused ones sent.
  events->clear();

  const int famousCount = static_cast<int>(content.assets.famousLevels.size());
  // One past the end, one below the start, and a valid index with an unusual type. With five
  // famous cases the valid indexes are 0 to 4, and famousCount, 5, is refused. Only the first pass
  // has a running case to end; the others start with none.
  for (const auto& [index, type] :
       {std::pair{famousCount, CaseType::FamousCase}, std::pair{-1, CaseType::VIPCase},
        std::pair{0, static_cast<CaseType>(9)}}) {
    manager.StartGame(index, type);
    Frames(1);
    EXPECT_EQ(manager.currentLevel(), nullptr);
    EXPECT_EQ(LevelCount(), 0u);
  }
  EXPECT_TRUE(EventsNamed("game started").empty());
}

TEST_F(GameManagerTest, MissionUnlockFollowsTheReferenceGroup) {
  for (const auto& [group, unlockAtLevel4] :
       {std::pair{"Ref", false}, std::pair{"LockedBelowLevel2", true}}) {
    SCOPED_TRACE(group);
    ConfigureTest(GameManager::kMissionUnlockTest, {{group, 1}});
    // Set to the opposite of what is expected, so the start has to write it. For "Ref" it goes in
    // as true and must come out false.
    content.config.game.unlockMissionAtLvl4 = !unlockAtLevel4;
    StartWithGameManager();
    EXPECT_EQ(content.config.game.unlockMissionAtLvl4, unlockAtLevel4);
    // Both groups run in one fixture, so the scenes, the test state and the stored preferences are
    // cleared here; otherwise the first group's state could carry over into the second pass.
    harness.Scenes().UnloadAll();
    ABTesting::Reset();
    Orlumi::Services::DevTools::Cache::DataCache::Configure(preferences.get(), &harness.Clock());
    preferences->DeleteAll();
  }
}

TEST_F(GameManagerTest, ASecondGameManagerRemovesItself) {
  GameManager& first = StartWithGameManager();
  engine::GameObject& other = harness.Scenes().ActiveScene().CreateObject("GameManager 2");
  other.AddComponent<GameManager>();
  // The removal is checked after a frame, which gives the second object time to go.
  Frames(1);
  EXPECT_EQ(GameManager::Instance(), &first);
  EXPECT_EQ(harness.Scenes().FindObjectsOfType<GameManager>(true).size(), 1u);
}

}  // namespace
}  // namespace apptest
