#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "MainScreenRig.h"
#include "menus/DailyVipPopup.h"

namespace menustest {
namespace {

using Vantor::GameDatas;

// The main screen in its four looks (no chance, cold case, famous case, the
// daily gift) in English and French, drawn at 540 x 960 into
// build/tests/main-screen/ to be looked at. Each look's player record is kept
// beside its picture (state-<look>/) so the game itself can show it at other
// sizes: casefile --data-dir build/tests/main-screen/state-cold --window 1080x1920.
struct Look {
  const char* name;
  int finished;
  std::uint64_t gems;
  bool gift;
};

class MainScreenShotsTest : public MainScreenRig, public ::testing::WithParamInterface<const char*> {
 protected:
  void Shoot(const Look& look) {
    const std::string language = GetParam();
    UseLanguage(language);
    OpenMainScreen(
        [&look](GameDatas& datas) {
          datas.SetLevelFinishedCount(look.finished);
          for (int i = 0; i < look.finished && i < 4; ++i) datas.SetCaseFinished(i % 4);
          datas.SetHardCurrencies(look.gems);
          datas.SetCoins(12400);
          datas.SetDiamonds(3);
          datas.SetXp(6);
        },
        !look.gift);
    Seconds(3.5);  // the reveal, and the special card's cross
    ASSERT_TRUE(SavePng(std::string("main-") + look.name + "-" + language + "-540x960.png"));
    if (language != std::string("en")) return;
    // The same record for the game: the gift taken today unless it is the look.
    if (!look.gift)
      ApplicationManager::datas().SetLastVIPDailyGiftTime(static_cast<std::uint32_t>(std::time(nullptr)));
    ASSERT_TRUE(ApplicationManager::datas().SaveDatas());
    const auto state = std::filesystem::current_path() / "main-screen" / (std::string("state-") + look.name);
    std::filesystem::remove_all(state);
    std::filesystem::create_directories(state);
    std::filesystem::copy_file(folder / Vantor::SavedDatas::kFileName, state / Vantor::SavedDatas::kFileName);
  }
};

TEST_P(MainScreenShotsTest, NoChance) { Shoot({"none", 1, 2, false}); }
TEST_P(MainScreenShotsTest, ColdCase) { Shoot({"cold", 3, 4, false}); }
TEST_P(MainScreenShotsTest, FamousCase) { Shoot({"famous", 5, 41, false}); }
TEST_P(MainScreenShotsTest, DailyGift) { Shoot({"gift", 0, 0, true}); }

INSTANTIATE_TEST_SUITE_P(Languages, MainScreenShotsTest, ::testing::Values("en", "fr"));

}  // namespace
}  // namespace menustest
