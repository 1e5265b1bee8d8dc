#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "MainScreenRig.h"
#include "menus/MissionPanel.h"

namespace menustest {
namespace {

using Vantor::GameDatas;
using Vantor::Scene::MainScene::UI::MissionPanel;

// The mission screen in its four states (in progress, a mission to claim,
// all claimed with the secret case open, the secret case solved) with the
// shipped first mission set, in English and French, drawn at 540 x 960 into
// build/tests/mission-screen/ to be looked at.
struct State {
  const char* name;
  int choices;
  std::uint64_t coinsGained;
  int claimed;
  bool solved;
};

class MissionScreenShotsTest : public MainScreenRig, public ::testing::WithParamInterface<const char*> {
 protected:
  void Shoot(const State& state) {
    const std::string language = GetParam();
    UseLanguage(language);
    // Set 0: two classic cases, three suspects picked, 2000 coins.
    OpenMainScreen([&state](GameDatas& datas) {
      datas.SetDiamonds(3);
      datas.SetCoins(12400);
      datas.SetDayCount(0);
      datas.SetDailySessionSoftCurrencyGained(state.coinsGained);
      for (int i = 0; i < state.choices; ++i) datas.IncreaseDailySessionMinigameCount("Choice");
      for (int i = 0; i < (state.claimed > 0 ? 2 : 1); ++i)
        datas.IncreaseDailySessionRegularCaseFinishedCount();
      datas.SetAllCurrentMissionCompletion();
      for (int i = 0; i < state.claimed; ++i) datas.SetDailyMissionClaimed(i);
      datas.SetTodaySecretCaseDone(state.solved);
    });
    auto& missions = ui->OpenPanel<MissionPanel>(true);
    Seconds(1.5);
    ASSERT_EQ(ui->CurrentPanel(), &missions);
    const std::filesystem::path dir = std::filesystem::current_path() / "mission-screen";
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(rendering->Renderer().SavePng(
        (dir / (std::string("missions-") + state.name + "-" + language + "-540x960.png")).string()));
  }
};

TEST_P(MissionScreenShotsTest, InProgress) { Shoot({"in-progress", 1, 600, 0, false}); }
TEST_P(MissionScreenShotsTest, Claimable) { Shoot({"claimable", 3, 900, 0, false}); }
TEST_P(MissionScreenShotsTest, AllClaimedSecretOpen) { Shoot({"secret-open", 3, 2400, 3, false}); }
TEST_P(MissionScreenShotsTest, SecretSolved) { Shoot({"secret-solved", 3, 2400, 3, true}); }

INSTANTIATE_TEST_SUITE_P(Languages, MissionScreenShotsTest, ::testing::Values("en", "fr"));

}  // namespace
}  // namespace menustest
